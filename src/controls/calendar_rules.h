#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

/// Rules of the calendar pop-up.
namespace controls::calendar_rules {

/// The first of the 42 day cells: the Sunday on or before the first day of
/// the date's month.
QDate firstCell(QDate active);
/// The date of cell (row 1..6, column 0..6); row 0 holds the day names.
QDate cellDate(QDate active, int row, int column);
/// Moves by whole months (December + 1 is January of the next year), the day
/// cut to the new month's length.
QDate stepMonths(QDate active, int months);
/// Months one arrow press moves: 1, 12 with Shift, 120 with Ctrl.
int monthsPerStep(Qt::KeyboardModifiers modifiers);
/// Header "mmmm/yyyy" with its first letter upper-cased ("Março/2026").
QString header(QDate active, const QLocale &locale = QLocale());
/// Short day names, Sunday first.
QStringList dayNames(const QLocale &locale = QLocale());

} // namespace controls::calendar_rules
