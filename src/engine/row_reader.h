#pragma once

#include "linhas_copiadas.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <vector>

namespace engine {

/// The current row of a record's query, read by column name. Column indexes
/// are looked up once per query, not once per row. A row the program built
/// itself (a table computed in memory), or one copied out of a query to be
/// read on another thread, is read the same way. Each column may also be
/// read by its index, looked up once for the query.
class RowReader {
public:
    explicit RowReader(QSqlQuery &query) : m_query(&query) {}
    /// A row built in memory; for rows copied out of a query, the query's
    /// columns, each row then given by lerLinha().
    explicit RowReader(const QSqlRecord &record) : m_record(&record) {}

    /// The row `linha` of `linhas` (the columns given at construction).
    void lerLinha(const LinhasCopiadas *linhas, qsizetype linha)
    {
        m_linhas = linhas;
        m_linha = linha;
    }

    /// The column's value; an invalid QVariant when the row lacks it.
    QVariant value(const QString &column) { return valor(indice(column)); }
    bool has(const QString &column) { return value(column).isValid(); }

    /// Index of the column for the reads below, the same for every row of
    /// the query; -1 when the row lacks it.
    int indice(const QString &column)
    {
        // A row's fields ask for their columns in the same order every row, so
        // the next name asked is almost always the one after the last: a
        // compare of two short texts instead of hashing the name.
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
    /// The value of the column at `indice`; invalid for -1.
    QVariant valor(int indice) const
    {
        if (indice < 0)
            return QVariant();
        if (m_linhas)
            return m_linhas->valor(m_linha, indice);
        return m_query ? m_query->value(indice) : m_record->value(indice);
    }
    /// The value at `indice` as text, a NULL (or no column) as the empty
    /// text. A text of a copied row is read where it is; any other value is
    /// converted into `guarda`, which the view then shows.
    QStringView texto(int indice, QString &guarda) const
    {
        QStringView v;
        if (indice >= 0 && m_linhas && m_linhas->texto(m_linha, indice, &v))
            return v;
        const QVariant value = valor(indice);
        if (value.isNull())
            return {};
        guarda = value.toString();
        return guarda;
    }

private:
    QSqlQuery *m_query = nullptr;
    const QSqlRecord *m_record = nullptr;
    const LinhasCopiadas *m_linhas = nullptr;
    qsizetype m_linha = 0;
    std::vector<std::pair<QString, int>> m_index;
    size_t m_cursor = 0;
};

} // namespace engine
