#include "combo_valor.h"

ComboValor::ComboValor(QWidget *parent) : QComboBox(parent)
{
    setProperty("classe", QStringLiteral("TRzDBComboBox"));
}

void ComboValor::setItens(const registrations::ListaValores &itens)
{
    clear();
    for (const auto &[texto, valor] : itens)
        addItem(texto, valor);
    setCurrentIndex(-1);
}

QVariant ComboValor::valor() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void ComboValor::setValor(const QVariant &valor)
{
    // Stored codes are compared as texts: "1" and 1 are the same item.
    const QString v = valor.isNull() ? QString() : valor.toString();
    for (int i = 0; i < count(); ++i)
        if (!v.isEmpty() && itemData(i).toString() == v) {
            setCurrentIndex(i);
            return;
        }
    setCurrentIndex(-1);
}
