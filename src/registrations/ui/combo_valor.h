#pragma once

#include "cadastro_def.h"

#include <QComboBox>

/// A drop-down list of fixed items that shows a text and stores its value
/// (the data combos of the registrations). `valor` is its user property, so
/// a widget mapper reads and writes the stored value. A stored value outside
/// the list is shown as it is, as an extra item marked as such, and stays
/// the value until the user picks another item; no value shows no selection.
class ComboValor : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QVariant valor READ valor WRITE setValor USER true)
public:
    explicit ComboValor(QWidget *parent = nullptr);

    void setItens(const registrations::ListaValores &itens);
    QVariant valor() const;
    void setValor(const QVariant &valor);
    /// The index of the extra item of a value outside the list; -1 when none.
    int itemForaDaLista() const { return m_foraDaLista; }

    /// "<value> (fora da lista)": the text of such an item.
    static QString textoForaDaLista(const QString &valor);

private:
    void removeForaDaLista();

    int m_foraDaLista = -1;
};
