#pragma once

#include <QChar>
#include <QString>
#include <QTime>

/// Rules of the time editor: 24:00 is the last instant of the day.
namespace controls::time_rules {

/// "!99:99:99;1;_" (without the seconds when showSeconds is off).
QString editMask(QChar sep, bool showSeconds, QChar baseChar);
/// "hh:nn:ss" or "hh:nn".
QString formatMask(QChar sep, bool showSeconds);
/// "24:00:00" or "24:00".
QString endOfDayText(QChar sep, bool showSeconds);

/// Normalises a typed time to "hh:nn:ss": only digits and separators kept,
/// each of the first three members prefixed with "00" and cut to its last
/// two digits.
QString formatStrTime(const QString &text, QChar sep);
/// Exactly 24:00:00, or hours up to 23 with minutes and seconds under 60.
bool isValidTime(const QString &normalised, QChar sep);
/// 24:00:00 is 23:59:59.999; other valid times as read; invalid ones null.
QTime strToTime24(const QString &normalised, QChar sep);
/// A time up to 23:59:59.001 in the format mask, a later one as end of day.
QString formatDateTime24(QTime time, QChar sep, bool showSeconds);

} // namespace controls::time_rules
