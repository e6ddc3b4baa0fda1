/*
 * Keeps the parameters in a list searched from the front. Because set looks a name up before it
 * appends, each name occurs once and the first match is the only one.
 */
#include "hit_params.h"

#include <QStringList>

namespace telemetry {

HitParams &HitParams::set(const QString &name, const QString &value)
{
    const qsizetype index = indexOf(name);
    // A name taken out loses its place: with a, b and c stored, clearing a and setting it again
    // gives b, c, a.
    if (value.isEmpty()) {
        if (index >= 0)
            m_items.removeAt(index);
    } else if (index >= 0) {
        m_items[index].second = value;
    } else {
        m_items.append({name, value});
    }
    return *this;
}

QString HitParams::value(const QString &name) const
{
    const qsizetype index = indexOf(name);
    // No stored value is empty, so an empty result means the name is absent.
    return index >= 0 ? m_items.at(index).second : QString();
}

bool HitParams::contains(const QString &name) const { return indexOf(name) >= 0; }

QString HitParams::joined() const
{
    QStringList pairs;
    pairs.reserve(m_items.size());
    for (const Item &item : m_items)
        pairs.append(item.first + QLatin1Char('=') + item.second);
    return pairs.join(QLatin1Char('&'));
}

qsizetype HitParams::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).first == name)
            return i;
    }
    return -1;
}

} // namespace telemetry
