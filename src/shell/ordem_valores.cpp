/*
 * Compares two field values for sorting, trying the strictest common reading first. Empty values
 * are settled at once, then pairs of integers, numbers, dates or times are compared by value. Two
 * texts are tried as numbers and then as dates, and whatever remains is compared as text by the
 * collator.
 */
#include "ordem_valores.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <optional>

namespace shell {

namespace {

bool ehNumero(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool ehInteiro(const QVariant &v) { return ehNumero(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

bool ehData(const QVariant &v) { return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime; }

bool vazio(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

template <typename T> int tres(const T &a, const T &b) { return a < b ? -1 : (b < a ? 1 : 0); }

// "1.234,56", "-12,5", "1234.5", "42": a number written in the text alone.
std::optional<double> numeroDoTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    // Requiring a digit or sign in front keeps out words such as "nan", which QLocale reads as a
    // number; it is neither less nor greater than another, so tres would call it equal to all of
    // them.
    if (t.isEmpty() || !(t.front().isDigit() || t.front() == u'-' || t.front() == u'+'))
        return std::nullopt;
    static const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    bool ok = false;
    // The Brazilian reading goes first, so "1.234" is 1234. "1234.5" does not fit its digit
    // grouping and falls to the C locale as 1234.5.
    double v = brasil.toDouble(t, &ok);
    if (ok)
        return v;
    v = QLocale::c().toDouble(t, &ok);
    if (ok)
        return v;
    return std::nullopt;
}

std::optional<QDateTime> dataDoTexto(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 10 || t.at(2) != u'/' || t.at(5) != u'/')
        return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d.startOfDay();
}

// A plain date counts as the start of its day, so it sorts before a later time on the same date.
QDateTime comoDataHora(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
}

} // namespace

OrdemValores::OrdemValores() : m_collator(QLocale())
{
    m_collator.setNumericMode(true);
}

int OrdemValores::compara(const QVariant &a, const QVariant &b) const
{
    const bool va = vazio(a);
    const bool vb = vazio(b);
    if (va || vb)
        return va == vb ? 0 : (va ? -1 : 1);

    // Integers stay out of the double comparison below, which cannot tell 9007199254740992 from
    // 9007199254740993.
    if (ehInteiro(a) && ehInteiro(b)) {
        if (a.typeId() == QMetaType::ULongLong || b.typeId() == QMetaType::ULongLong)
            return tres(a.toULongLong(), b.toULongLong());
        return tres(a.toLongLong(), b.toLongLong());
    }
    if (ehNumero(a) && ehNumero(b))
        return tres(a.toDouble(), b.toDouble());
    if (ehData(a) && ehData(b))
        return tres(comoDataHora(a), comoDataHora(b));
    if (a.typeId() == QMetaType::QTime && b.typeId() == QMetaType::QTime)
        return tres(a.toTime(), b.toTime());

    const QString ta = a.toString();
    const QString tb = b.toString();
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        // Both texts must read as numbers: "10" against "abc" goes on to the collator. A date such
        // as "01/02/2024" fails here because of its slashes and reaches the date test.
        if (const auto na = numeroDoTexto(ta)) {
            if (const auto nb = numeroDoTexto(tb))
                return tres(*na, *nb);
        }
        if (const auto da = dataDoTexto(ta)) {
            if (const auto db = dataDoTexto(tb))
                return tres(*da, *db);
        }
    }
    // Values of different kinds, such as a number and a text, also end here, compared by their
    // text forms.
    return m_collator.compare(ta, tb);
}

} // namespace shell
