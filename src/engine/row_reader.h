#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace engine {

/// The current row of a record's query, read by column name. Column indexes
/// are looked up once per query, not once per row. A row the program built
/// itself (a table computed in memory) is read the same way.
class RowReader {
public:
    explicit RowReader(QSqlQuery &query) : m_query(&query) {}
    explicit RowReader(const QSqlRecord &record) : m_record(&record) {}

    /// The column's value; an invalid QVariant when the row lacks it.
    QVariant value(const QString &column)
    {
        auto it = m_index.find(column);
        if (it == m_index.end())
            it = m_index.insert(column, m_query ? m_query->record().indexOf(column) : m_record->indexOf(column));
        if (*it < 0)
            return QVariant();
        return m_query ? m_query->value(*it) : m_record->value(*it);
    }
    bool has(const QString &column) { return value(column).isValid(); }

private:
    QSqlQuery *m_query = nullptr;
    const QSqlRecord *m_record = nullptr;
    QHash<QString, int> m_index;
};

} // namespace engine
