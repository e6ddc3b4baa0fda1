/*
 * Feeds two result grids from the row lists kept by their base model. Both data() methods hand the
 * status column to one shared helper, which turns the stored letter into an icon and a tooltip,
 * and answer the other columns with the row's own values. Progress rows are updated in place or
 * appended, findings are only appended, and either way the attached views are notified.
 */
#include "resultado_models.h"

#include "status_icons.h"

namespace {
// The status column shows the icon of the letter, its legend as tooltip.
QVariant statusData(const QString &status, int role)
{
    // The display role falls to the default, so the letter is not drawn beside its icon; code that
    // needs the letter reads it through UserRole.
    switch (role) {
    case Qt::DecorationRole: return iconeStatus(status);
    case Qt::ToolTipRole: return legendaStatus(status);
    case Qt::UserRole: return status;
    default: return {};
    }
}
} // namespace

QVariant ProgressoModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &r = m_rows.at(index.row());
    if (index.column() == Status)
        return statusData(r.status, role);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Grupo: return r.grupo;
    case Arquivo: return r.arquivo;
    case Descricao: return r.descricao;
    }
    return {};
}

QVariant ProgressoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return titulo(section, orientation, role, {"", "Grupo", "Arquivo", "Descrição"});
}

void ProgressoModel::atualizar(const QString &grupo, const QString &arquivo, const QString &descricao, const QString &status)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &r = m_rows[i];
        if (r.grupo.compare(grupo, Qt::CaseInsensitive) == 0 && r.arquivo.compare(arquivo, Qt::CaseInsensitive) == 0) {
            r.status = status;
            r.descricao = descricao;
            // Status and description sit in the first and last columns, so the signal spans the
            // whole row; without it the views would keep the old values.
            emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
            return;
        }
    }
    // Status comes first here but last in the parameters; all four are strings, so a swap would
    // still compile.
    append({status, grupo, arquivo, descricao});
}

QVariant ErrosModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Row &r = m_rows.at(index.row());
    if (index.column() == Status)
        return statusData(r.status, role);
    // Has to precede the display role test, which would return nothing for a tooltip.
    if (role == Qt::ToolTipRole && index.column() == Descricao)
        return r.descricao;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Grupo: return r.grupo;
    case Arquivo: return r.arquivo;
    case Coluna: return r.coluna;
    case Descricao: return r.descricao;
    }
    return {};
}

QVariant ErrosModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return titulo(section, orientation, role, {"", "Grupo", "Arquivo", "Coluna", "Descrição"});
}

QString ErrosModel::adicionar(const QString &grupo, const QString &arquivo, int coluna, const QString &descricao,
                              const QString &dadosLinha)
{
    // The prefix is case-sensitive: "Aviso - x" gives "A", "aviso - x" gives "E".
    const QString status = descricao.startsWith(QLatin1String("Aviso - ")) ? QStringLiteral("A") : QStringLiteral("E");
    append({status, grupo, arquivo, coluna, descricao, dadosLinha});
    return status;
}
