#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace engine {

/// The current row of a record's query, read by column name. Column indexes
/// are looked up once per query, not once per row.
class RowReader {
public:
    explicit RowReader(QSqlQuery &query) : m_query(query) {}

    /// The column's value; an invalid QVariant when the query lacks it.
    QVariant value(const QString &column)
    {
        auto it = m_index.find(column);
        if (it == m_index.end())
            it = m_index.insert(column, m_query.record().indexOf(column));
        return *it < 0 ? QVariant() : m_query.value(*it);
    }
    bool has(const QString &column) { return value(column).isValid(); }
    QSqlQuery &query() { return m_query; }

private:
    QSqlQuery &m_query;
    QHash<QString, int> m_index;
};

} // namespace engine
