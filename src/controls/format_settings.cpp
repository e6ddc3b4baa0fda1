#include "format_settings.h"

namespace controls {

namespace {
// The first character of a short format that is not a format letter.
QChar separatorIn(const QString &format, QChar fallback)
{
    for (QChar c : format)
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    return fallback;
}
} // namespace

FormatSettings FormatSettings::fromLocale(const QLocale &locale)
{
    FormatSettings s;
    s.dateSeparator = separatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    s.timeSeparator = separatorIn(locale.timeFormat(QLocale::ShortFormat), u':');
    const QString dec = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    s.decimalSeparator = dec.isEmpty() ? QChar(u',') : dec.at(0);
    s.thousandSeparator = group.isEmpty() ? QChar(u'.') : group.at(0);
    return s;
}

} // namespace controls
