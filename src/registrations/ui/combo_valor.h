#pragma once

#include "cadastro_def.h"

#include <QComboBox>

/// A drop-down list of fixed items that shows a text and stores its value
/// (the data combos of the registrations). `valor` is its user property, so
/// a widget mapper reads and writes the stored value; a value outside the
/// list shows no selection.
class ComboValor : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QVariant valor READ valor WRITE setValor USER true)
public:
    explicit ComboValor(QWidget *parent = nullptr);

    void setItens(const registrations::ListaValores &itens);
    QVariant valor() const;
    void setValor(const QVariant &valor);
};
