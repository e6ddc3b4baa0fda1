#pragma once

#include "cadastro_def.h"
#include "funcoes_ui.h"

#include <QSet>

namespace registrations {

/// The registration and lookup grids' client dataset: amounts shown "#,0.00"
/// in the Brazilian form and right-aligned; sorting still reads the values.
class ListaFormatada : public shell::ClientDataSet {
    Q_OBJECT
public:
    using shell::ClientDataSet::ClientDataSet;

    /// A source column that holds amounts.
    void setColunaValor(int column) { m_valores.insert(column); }
    /// A source column of date-times shown as their dates, dd/mm/yyyy.
    void setColunaData(int column) { m_datas.insert(column); }
    /// The columns declared as amounts (ColunaDef::valor) or as dates
    /// (ColunaDef::data) among the record set's.
    void setColunasValor(const RecordSet &rs, const QList<ColunaDef> &colunas);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QSet<int> m_valores;
    QSet<int> m_datas;
};

} // namespace registrations
