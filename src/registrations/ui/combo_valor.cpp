#include "combo_valor.h"

#include <QBrush>
#include <QColor>

ComboValor::ComboValor(QWidget *parent) : QComboBox(parent)
{
    setProperty("classe", QStringLiteral("TRzDBComboBox"));
    // Once the user picks an item of the list, the stored outsider goes.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_foraDaLista >= 0 && index != m_foraDaLista)
            removeForaDaLista();
    });
}

QString ComboValor::textoForaDaLista(const QString &valor)
{
    return QStringLiteral("%1 (fora da lista)").arg(valor);
}

void ComboValor::setItens(const registrations::ListaValores &itens)
{
    clear();
    m_foraDaLista = -1;
    for (const auto &[texto, valor] : itens)
        addItem(texto, valor);
    setCurrentIndex(-1);
}

QVariant ComboValor::valor() const
{
    return currentIndex() < 0 ? QVariant() : currentData();
}

void ComboValor::removeForaDaLista()
{
    if (m_foraDaLista < 0)
        return;
    const int at = m_foraDaLista;
    m_foraDaLista = -1;
    removeItem(at);
}

void ComboValor::setValor(const QVariant &valor)
{
    removeForaDaLista();
    // Stored codes are compared as texts: "1" and 1 are the same item.
    const QString v = valor.isNull() ? QString() : valor.toString();
    if (v.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == v) {
            setCurrentIndex(i);
            return;
        }
    // Kept and shown as stored: saving the row must not erase it.
    addItem(textoForaDaLista(v), valor);
    m_foraDaLista = count() - 1;
    setItemData(m_foraDaLista, QBrush(QColor(192, 0, 0)), Qt::ForegroundRole);
    setCurrentIndex(m_foraDaLista);
}
