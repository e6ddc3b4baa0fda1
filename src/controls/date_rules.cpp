/*
 * Pure text and number functions that take a typed date from loose characters to a QDate and back.
 * formatStrDate comes first, because decodeDate reads fixed character positions that only hold in
 * a normalised text. The checks and the completion build on decodeDate, and "today" is passed in,
 * so results depend on the arguments alone.
 */
#include "date_rules.h"

#include <QStringList>

namespace controls::date_rules {

namespace {
QString twoDigits(const QString &member)
{
    // "5" gives "05", an empty member "00", and "123" keeps its last two digits, "23".
    return (QStringLiteral("0") + member).right(2).rightJustified(2, u'0');
}

int numberIn(const QString &text, int from, int length)
{
    QString piece = text.mid(from, length);
    // Blanks inside the piece are skipped, and a piece with no digits gives 0, which callers read
    // as "not typed".
    piece.remove(u' ');
    return piece.toInt();
}
} // namespace

QString editMask(QChar sep, bool century, QChar baseChar)
{
    QString m = QStringLiteral("!99") + sep + QStringLiteral("99") + sep + QStringLiteral("99");
    if (century)
        m += QStringLiteral("99");
    return m + QStringLiteral(";1;") + baseChar;
}

QString formatMask(QChar sep, bool century)
{
    return QStringLiteral("dd") + sep + QStringLiteral("mm") + sep + (century ? QStringLiteral("yyyy") : QStringLiteral("yy"));
}

QString emptyDateText(QChar sep, bool century)
{
    return QStringLiteral("00") + sep + QStringLiteral("00") + sep + (century ? QStringLiteral("0000") : QStringLiteral("00"));
}

QString formatStrDate(const QString &text, QChar sep, int overCentury, QDate today)
{
    QString kept;
    for (QChar c : text)
        if ((c >= u'0' && c <= u'9') || c == sep)
            kept += c;
    kept += sep;
    kept += sep;
    const QStringList members = kept.split(sep);
    const QString day = twoDigits(members.value(0));
    const QString month = twoDigits(members.value(1));
    QString year = members.value(2);
    if (year.isEmpty())
        year = QStringLiteral("0000");
    // With today in 2024 and a pivot of 50, "85" is above it, so the base is 1924 and the year
    // 1985; "24" gives 2024. A single "5" borrows three digits and gives 2025 when the pivot is 0.
    int base = today.year();
    if (overCentury != 0 && year.toInt() > overCentury && year.length() < 3)
        base -= 100;
    if (year.length() < 4)
        year = QString::number(base).rightJustified(4, u'0').left(4 - year.length()) + year;
    return day + sep + month + sep + year;
}

DateParts decodeDate(const QString &normalised, QDate today)
{
    DateParts d;
    d.day = numberIn(normalised, 0, 2);
    d.month = numberIn(normalised, 3, 2);
    d.year = numberIn(normalised, 6, 4);
    // Eight characters mean a two-digit year: in 2024, "05/03/24" reads 24 and adds 2000.
    if (normalised.length() == 8)
        d.year += today.year() / 100 * 100;
    return d;
}

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int month, int year)
{
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && isLeapYear(year))
        return 29;
    // Two characters per month: April starts at offset 6 and reads "30".
    return QStringLiteral("312831303130313130313031").mid(month * 2 - 2, 2).toInt();
}

bool isValidDate(const QString &normalised, QDate today)
{
    const DateParts d = decodeDate(normalised, today);
    return d.day != 0 && d.month >= 1 && d.month <= 12 && d.year != 0 && d.day <= monthLength(d.month, d.year);
}

bool isEmptyDate(const QString &text)
{
    for (QChar c : text)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

bool isCompletableDate(const QString &normalised, QDate today)
{
    const DateParts d = decodeDate(normalised, today);
    if (d.month > 12)
        return false;
    // Missing parts are borrowed only to measure the month. "31/00/0000" is refused when today is
    // in April, while a day of 0 passes.
    const int month = d.month == 0 ? today.month() : d.month;
    const int year = d.year == 0 ? today.year() : d.year;
    return d.day <= monthLength(month, year);
}

QString assumeDefaultDate(const QString &normalised, QChar sep, bool century, QDate today)
{
    DateParts d = decodeDate(normalised, today);
    // Year and month are settled before the day, whose limit depends on both. For a text that
    // passed the editor's acceptable() check, the cut below only touches a day borrowed from
    // today: "00/02/2023" on a 31st becomes 28/02/2023.
    if (d.year == 0)
        d.year = today.year();
    if (d.month == 0)
        d.month = today.month();
    else if (d.month > 12)
        d.month = 12;
    if (d.day == 0)
        d.day = today.day();
    if (d.day > monthLength(d.month, d.year))
        d.day = monthLength(d.month, d.year);
    return formatDate(QDate(d.year, d.month, d.day), sep, century);
}

QString formatDate(QDate date, QChar sep, bool century)
{
    if (!date.isValid())
        return emptyDateText(sep, century);
    const QString year = QString::number(date.year()).rightJustified(4, u'0');
    return QString::number(date.day()).rightJustified(2, u'0') + sep + QString::number(date.month()).rightJustified(2, u'0')
        + sep + (century ? year : year.right(2));
}

QDate dateOf(const QString &normalised, QDate today)
{
    if (!isValidDate(normalised, today))
        return {};
    const DateParts d = decodeDate(normalised, today);
    return QDate(d.year, d.month, d.day);
}

} // namespace controls::date_rules
