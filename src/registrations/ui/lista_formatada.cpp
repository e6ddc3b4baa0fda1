/*
 * Shows chosen columns as formatted text at display time while the stored values stay as they are.
 * setColunasValor marks columns by their position in the record set, and data() maps each index
 * back to its source column before looking up those marks. Unmarked columns and other roles go
 * straight to the base dataset.
 */
#include "lista_formatada.h"

#include "edit_valor.h"

#include <QDate>

namespace registrations {

void ListaFormatada::setColunasValor(const RecordSet &rs, const QList<ColunaDef> &colunas)
{
    // A declared field that the record set lacks gives a negative index and is passed over.
    for (const ColunaDef &coluna : colunas) {
        const int c = rs.fieldIndex(coluna.field);
        if (coluna.valor && c >= 0)
            setColunaValor(c);
        if (coluna.data && c >= 0)
            setColunaData(c);
    }
}

QVariant ListaFormatada::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && (role == Qt::DisplayRole || role == Qt::TextAlignmentRole)
        && m_valores.contains(mapToSource(index).column())) {
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // The edit role gives the raw value to format; null or non-numeric content shows as empty
        // text.
        const QVariant v = shell::ClientDataSet::data(index, Qt::EditRole);
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isNull() || !ok ? QVariant(QString()) : QVariant(EditValor::formatar(d));
    }
    if (index.isValid() && role == Qt::DisplayRole && m_datas.contains(mapToSource(index).column())) {
        const QVariant v = shell::ClientDataSet::data(index, Qt::EditRole);
        return v.isNull() ? QVariant(QString()) : QVariant(v.toDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    return shell::ClientDataSet::data(index, role);
}

} // namespace registrations
