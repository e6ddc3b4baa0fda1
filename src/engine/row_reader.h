#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

namespace engine {

/// The current row of a record's query, read by column name. Column indexes
/// are looked up once per query, not once per row. A row the program built
/// itself (a table computed in memory), or one copied out of a query to be
/// read on another thread, is read the same way.
class RowReader {
public:
    explicit RowReader(QSqlQuery &query) : m_query(&query) {}
    explicit RowReader(const QSqlRecord &record) : m_record(&record) {}
    /// Rows copied out of a query: `names` gives the columns, lerLinha() the
    /// values of each row in the same order.
    explicit RowReader(const QSqlRecord &names, const QVariant *values) : m_record(&names), m_values(values) {}

    /// The next copied row (same columns as given at construction).
    void lerLinha(const QVariant *values) { m_values = values; }

    /// The column's value; an invalid QVariant when the row lacks it.
    QVariant value(const QString &column)
    {
        const int i = indexOf(column);
        if (i < 0)
            return QVariant();
        if (m_values)
            return m_values[i];
        return m_query ? m_query->value(i) : m_record->value(i);
    }
    bool has(const QString &column) { return value(column).isValid(); }

private:
    // A row's fields ask for their columns in the same order every row, so
    // the next name asked is almost always the one after the last: a compare
    // of two short texts instead of hashing the name.
    int indexOf(const QString &column)
    {
        const size_t n = m_index.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t pos = (m_cursor + k) % n;
            if (m_index[pos].first == column) {
                m_cursor = pos + 1;
                return m_index[pos].second;
            }
        }
        const int i = m_query ? m_query->record().indexOf(column) : m_record->indexOf(column);
        m_index.emplace_back(column, i);
        m_cursor = 0;
        return i;
    }

    QSqlQuery *m_query = nullptr;
    const QSqlRecord *m_record = nullptr;
    const QVariant *m_values = nullptr;
    std::vector<std::pair<QString, int>> m_index;
    size_t m_cursor = 0;
};

} // namespace engine
