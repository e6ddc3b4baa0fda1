#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

/// Field formatters of the legacy record files (unit `funcoes_tce`): numbers
/// with "." as decimal separator, zero-padded codes, dates as digits, text
/// fields cleaned, cut and quoted.
///
/// Every text result holds only Windows-1252 characters: a text argument is
/// reduced to that code page on the way in ("?" for a character it lacks).
/// Widths and positions count characters. "Trim" removes leading and
/// trailing characters up to the blank (blanks and control characters).
namespace shell {

/// The day number of the month's last day (the day before the first of the
/// next month; month 0 gives 31, December of the year before). A next month
/// that is not a date (month 13 or more, year 0, December 9999) throws
/// ConvertError.
int Retorna_ultimo_dia_mes(quint16 month, quint16 year);

/// The value in fixed notation with exactly `decimals` decimals, "." as
/// separator, no thousands separator, "-" when negative; rounded by
/// decimal_round.h's rule (VALOR_TCM(0.125, 2) == "0.13").
QString VALOR_TCM(double value, int decimals);

/// TIRACARACTER(s) cut to its first n characters, or zero-padded on the left to n.
QString ZeroEsquerda(int n, const QString &s);
/// Like ZeroEsquerda, with trim(s) in place of TIRACARACTER(s).
QString ZeroEsquerdaCaracter(int n, const QString &s);
/// The first n characters of s (not trimmed), zero-padded on the right to n.
QString ZeroDireita(int n, const QString &s);
/// The characters "0" to "9" of s, in order.
QString PEGANUMERO(const QString &s);
/// Accented letters replaced by plain ones, case kept ("ÁÇñÿ" -> "ACny");
/// other characters ("º", "ª", "°" ...) unchanged.
QString TIRA_ACENTO(const QString &s);
/// s zero-padded on the left to n; never cut.
QString STRZERO(const QString &s, int n);
/// s without "." and blanks, then STRZERO to n.
QString NUMERICO(const QString &s, int n);
/// The first n characters of s, blank-padded on the right to n.
QString BrancoDireita(int n, const QString &s);

/// The platform's day zero (30 December 1899, midnight): a date field read
/// as a date-time when it is empty. An invalid QDateTime/QDate (a null
/// column) counts as day zero too.
QDateTime DataZero();
/// "yyyymmdd"; "0" for day zero. (A date at noon of day zero is not zero.)
QString MOSTRADATA(const QDateTime &value);
QString MOSTRADATA(const QDate &value);
/// "yyyymm"; "0" for day zero.
QString FormataAnoMes(const QDateTime &value);
QString FormataAnoMes(const QDate &value);
/// "yy"; "0" for day zero.
QString MOSTRA_ANO_DATA(const QDateTime &value);
QString MOSTRA_ANO_DATA(const QDate &value);

/// Only the characters blank $ % & ( ) - . / 0-9 @ A-Z \ _ of s, in order.
QString LIMPA_DOS(const QString &s);
/// The text field: apostrophes, double quotes, backslashes and CRs become
/// blanks, "-" is removed, accents folded, "a"-"z" upper-cased, LIMPA_DOS;
/// then between double quotes its first n characters (not padded), or n
/// blanks when nothing but blanks is left.
QString CAMPOTEXTO(const QString &s, int n);
/// Cleaned upper-case text: apostrophes, double quotes, backslashes, "/" and
/// CRs become blanks, "-" is removed, accents folded, "a"-"z" upper-cased, trimmed.
QString TIRACARACTER(const QString &s);

} // namespace shell
