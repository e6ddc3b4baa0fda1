#pragma once

#include "funcoes_ui.h"

#include <QSet>

namespace registrations {

/// The registration grid's client dataset: amount columns shown "#,0.00"
/// in the Brazilian form and right-aligned; sorting still reads the values.
class ListaFormatada : public shell::ClientDataSet {
    Q_OBJECT
public:
    using shell::ClientDataSet::ClientDataSet;

    /// A source column that holds amounts.
    void setColunaValor(int column) { m_valores.insert(column); }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QSet<int> m_valores;
};

} // namespace registrations
