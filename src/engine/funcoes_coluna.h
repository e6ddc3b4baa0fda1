#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

/// The engine's column functions (SQLString, SQLNumber, ...) as they turn a
/// column's value into a field's text, written into `v`, whose room is kept
/// from row to row. `fonte` is the column's value as text (a NULL is the
/// empty text) and must not show `v`.
namespace engine::coluna {

/// Accents folded, special characters deleted, filled on the left up to `width`.
void texto(QStringView fonte, int width, QChar fill, QString &v);
/// Only the `allowed` characters, filled on the left up to `width`.
void textoLimpo(QStringView fonte, const QString &allowed, int width, QChar fill, QString &v);
/// The digits, with zeros on the left up to `width`.
void numero(QStringView fonte, int width, QString &v);
/// The digits, with zeros on the right up to `width`.
void numeroDireita(QStringView fonte, int width, QString &v);
/// "0.00" with that many decimals, "." whatever the locale; "0" for a value
/// that is no number.
void decimal(const QVariant &valor, int decimais, QString &v);
/// The date's year (width 4), year and month (6) or year, month and day; "0"
/// without a date.
void data(const QVariant &valor, int width, QString &v);
/// "HH:MM" from the first four digits; empty with fewer.
void horas(QStringView fonte, QString &v);
/// The cheque's digits; a cheque of type 1 takes six digits and its check
/// digit. Zeros on the left up to `width`.
void cheque(QStringView numero, QStringView tipo, int width, QString &v);

} // namespace engine::coluna
