#pragma once

#include <QChar>
#include <QDate>
#include <QString>

/// Rules of the date editors: the texts they show, how a typed date is
/// normalised, checked and completed. The empty date is a null QDate.
namespace controls::date_rules {

/// Edit mask in the platform's form: "!99/99/99" plus "99" with four-digit
/// years, then ";1;" and the blank character (literals kept).
QString editMask(QChar sep, bool century, QChar baseChar);
/// Format mask: "dd/mm/yy", plus "yy" with four-digit years.
QString formatMask(QChar sep, bool century);
/// Text of the empty date: "00/00/00", plus "00" with four-digit years.
QString emptyDateText(QChar sep, bool century);

/// Normalises a typed date to "dd/mm/yyyy": only digits and separators are
/// kept; day and month are left-padded with "0" and cut to two digits; an
/// empty year is "0000"; a shorter year is completed on the left with the
/// leading digits of today's year, or of the year a century back when
/// overCentury is not 0 and the typed year (under three digits) is above it.
QString formatStrDate(const QString &text, QChar sep, int overCentury, QDate today);

struct DateParts {
    int day = 0;
    int month = 0;
    int year = 0;
};
/// Day, month and year read from characters 1-2, 4-5 and 7-10 of a
/// normalised text (0 when empty); an eight-character text "dd/mm/yy" gets
/// today's century added to its year.
DateParts decodeDate(const QString &normalised, QDate today);

bool isLeapYear(int year);
/// Days of a month from "312831303130313130313031", 29 for a leap February.
int monthLength(int month, int year);

/// Day not 0, month 1..12, year not 0, day within the month.
bool isValidDate(const QString &normalised, QDate today);
/// What was typed can be completed without changing it: a typed month is
/// 1..12 and a typed day lies within the month (the typed one, else this
/// month; the typed year, else this year). Only missing parts are made up.
bool isCompletableDate(const QString &normalised, QDate today);
/// None of the digits 1-9 appears (zeros, separators, blanks, mask characters).
bool isEmptyDate(const QString &text);

/// Completes a normalised date: year 0 is this year, month 0 this month and
/// above 12 December, day 0 today's day, a day past the month its last day;
/// formatted with the format mask.
QString assumeDefaultDate(const QString &normalised, QChar sep, bool century, QDate today);

/// A date in the format mask; the empty date gives emptyDateText.
QString formatDate(QDate date, QChar sep, bool century);
/// The date of a normalised text, or the empty date when it is not valid.
QDate dateOf(const QString &normalised, QDate today);

} // namespace controls::date_rules
