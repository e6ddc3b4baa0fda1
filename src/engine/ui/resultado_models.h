#pragma once

#include <QAbstractTableModel>
#include <QList>

/// Rows of a result grid: a list the window only appends to or clears.
template <typename Row, int Columns> class ListaModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : Columns; }
    const Row &row(int r) const { return m_rows.at(r); }
    void limpar()
    {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }

protected:
    void append(const Row &row)
    {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        m_rows.append(row);
        endInsertRows();
    }
    /// Header titles; the status column has none.
    static QVariant titulo(int section, Qt::Orientation orientation, int role, std::initializer_list<const char *> titles)
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(titles.size()))
            return {};
        return QString::fromUtf8(titles.begin()[section]);
    }
    QList<Row> m_rows;
};

struct ProgressoRow {
    QString status, grupo, arquivo, descricao;
};
struct ErroRow {
    QString status, grupo, arquivo;
    int coluna = 0;
    QString descricao, dadosLinha;
};

/// Progress of a run: one row per record type (status, group, file, title).
class ProgressoModel : public ListaModel<ProgressoRow, 4> {
    Q_OBJECT
public:
    enum Column { Status, Grupo, Arquivo, Descricao, ColumnCount };
    using Row = ProgressoRow;

    using ListaModel::ListaModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// The row of that group and file (any letter case) gets the status and
    /// title; a new row is appended when there is none.
    void atualizar(const QString &grupo, const QString &arquivo, const QString &descricao, const QString &status);
};

/// Findings of a run: status ("E" or "A"), group, file, column, message, line data.
class ErrosModel : public ListaModel<ErroRow, 5> {
    Q_OBJECT
public:
    enum Column { Status, Grupo, Arquivo, Coluna, Descricao, ColumnCount };
    using Row = ErroRow;

    using ListaModel::ListaModel;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Appends a finding; returns its status letter ("E" for "Erro - " and
    /// anything unrecognised, "A" for "Aviso - ").
    QString adicionar(const QString &grupo, const QString &arquivo, int coluna, const QString &descricao,
                      const QString &dadosLinha);
};
