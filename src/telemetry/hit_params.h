#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace telemetry {

/// The name=value parameters of one hit, in the order their names were first
/// set. Setting a name again replaces its value in place; setting an empty
/// value takes the name out, so a blank field never reaches the service.
class HitParams {
public:
    using Item = QPair<QString, QString>;

    HitParams &set(const QString &name, const QString &value);
    QString value(const QString &name) const;
    bool contains(const QString &name) const;
    bool isEmpty() const { return m_items.isEmpty(); }
    const QList<Item> &items() const { return m_items; }
    /// The pairs as "name=value" joined by "&", values as they are.
    QString joined() const;

private:
    qsizetype indexOf(const QString &name) const;

    QList<Item> m_items;
};

} // namespace telemetry
