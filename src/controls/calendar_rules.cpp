/*
 * Does the date arithmetic and locale text behind the month grid, keeping no state between calls.
 */
#include "calendar_rules.h"

#include "date_rules.h"

#include <QStringList>

namespace controls::calendar_rules {

QDate firstCell(QDate active)
{
    const QDate first(active.year(), active.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder is the number of days to go back: 1
    // April 2026 is a Wednesday, 3, which gives 29 March.
    return first.addDays(-(first.dayOfWeek() % 7));
}

QDate cellDate(QDate active, int row, int column) { return firstCell(active).addDays((row - 1) * 7 + column); }

QDate stepMonths(QDate active, int months)
{
    // Counting months from zero makes the year carry itself: December 2025 plus 1 is 24312, which
    // divides into 2026 with remainder 0, January.
    int index = active.year() * 12 + (active.month() - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    const int day = std::min(active.day(), date_rules::monthLength(month, year));
    return QDate(year, month, day);
}

int monthsPerStep(Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier)
        return 12;
    if (modifiers & Qt::ControlModifier)
        return 120;
    return 1;
}

QString header(QDate active, const QLocale &locale)
{
    QString text = locale.standaloneMonthName(active.month(), QLocale::LongFormat) + u'/' + QString::number(active.year());
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QStringList dayNames(const QLocale &locale)
{
    QStringList names;
    for (int d : {7, 1, 2, 3, 4, 5, 6}) {
        QString n = locale.standaloneDayName(d, QLocale::ShortFormat);
        if (n.endsWith(u'.'))
            n.chop(1);
        names << n;
    }
    return names;
}

} // namespace controls::calendar_rules
