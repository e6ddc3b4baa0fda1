/*
 * Turns typed text into a time and back, with 24:00:00 standing for the end of the day. Text goes
 * through formatStrTime() first, because isValidTime() and strToTime24() read digit pairs at fixed
 * positions. formatDateTime24() makes the way back.
 */
#include "time_rules.h"

#include <QStringList>

namespace controls::time_rules {

namespace {
int numberAt(const QString &normalised, int from) { return normalised.mid(from, 2).trimmed().toInt(); }
} // namespace

QString editMask(QChar sep, bool showSeconds, QChar baseChar)
{
    QString m = QStringLiteral("!99") + sep + QStringLiteral("99");
    if (showSeconds)
        m += sep + QStringLiteral("99");
    return m + QStringLiteral(";1;") + baseChar;
}

QString formatMask(QChar sep, bool showSeconds)
{
    return QStringLiteral("hh") + sep + QStringLiteral("nn") + (showSeconds ? sep + QStringLiteral("ss") : QString());
}

QString endOfDayText(QChar sep, bool showSeconds)
{
    return QStringLiteral("24") + sep + QStringLiteral("00") + (showSeconds ? sep + QStringLiteral("00") : QString());
}

QString formatStrTime(const QString &text, QChar sep)
{
    QString kept;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == sep)
            kept += c;
    // Two extra separators guarantee three members: "9:5" becomes "9:5::" and gives "09:05:00".
    // Without a separator, "1230" is all hours and gives "30:00:00", which isValidTime() refuses.
    kept += sep;
    kept += sep;
    const QStringList members = kept.split(sep);
    auto two = [&](int i) { return (QStringLiteral("00") + members.value(i)).right(2); };
    return two(0) + sep + two(1) + sep + two(2);
}

bool isValidTime(const QString &normalised, QChar sep)
{
    // Compared with seconds whatever the display shows, since normalised text has them; "24:00:01"
    // fails on its hour.
    if (normalised == endOfDayText(sep, true))
        return true;
    const int h = numberAt(normalised, 0);
    const int m = numberAt(normalised, 3);
    const int s = numberAt(normalised, 6);
    return h <= 23 && m < 60 && s < 60;
}

QTime strToTime24(const QString &normalised, QChar sep)
{
    if (normalised == endOfDayText(sep, true))
        return QTime(23, 59, 59, 999);
    if (!isValidTime(normalised, sep))
        return {};
    return QTime(numberAt(normalised, 0), numberAt(normalised, 3), numberAt(normalised, 6));
}

QString formatDateTime24(QTime time, QChar sep, bool showSeconds)
{
    // A null time is written as midnight.
    const QTime t = time.isValid() ? time : QTime(0, 0);
    // 23:59:59.000 keeps its digits, while the 23:59:59.999 that strToTime24() returns for
    // 24:00:00 becomes 24:00:00 again.
    if (t > QTime(23, 59, 59, 1))
        return endOfDayText(sep, showSeconds);
    auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(t.hour()) + sep + two(t.minute()) + (showSeconds ? sep + two(t.second()) : QString());
}

} // namespace controls::time_rules
