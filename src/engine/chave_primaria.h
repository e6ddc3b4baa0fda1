#pragma once

#include <QStringList>

namespace engine {

/// The key columns of a record type, as a comma-separated list of names.
class TChavePrimaria {
public:
    TChavePrimaria() = default;
    /// Split at each "," without trimming: a blank after a comma is part of the name.
    explicit TChavePrimaria(const QString &columns) : m_columns(columns.split(QLatin1Char(','))) {}

    const QStringList &Columns() const { return m_columns; }
    /// The name is one of the key names, compared in upper case.
    bool InKey(const QString &column) const
    {
        const QString upper = column.toUpper();
        for (const QString &c : m_columns)
            if (c.toUpper() == upper)
                return true;
        return false;
    }

private:
    QStringList m_columns;
};

} // namespace engine
