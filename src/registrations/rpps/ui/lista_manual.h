#pragma once

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace registrations {
class JanelaCadastro;
}

namespace registrations::rpps {

/// The pension-regime menu (`TFrmListaManual`): one item per court record;
/// a double click opens that record's screen modally.
class ListaManual : public QWidget {
    Q_OBJECT
public:
    explicit ListaManual(QWidget *parent = nullptr);

    QTreeWidget *lista() const { return m_lista; }
    /// Shows a screen; by default modally. Tests drive the window instead.
    void setMostraTela(std::function<void(JanelaCadastro &)> mostra) { m_mostraTela = std::move(mostra); }

public slots:
    /// What a double click on the item does (none: the current one).
    void abreItem(QTreeWidgetItem *item = nullptr);

private:
    QTreeWidget *m_lista;
    std::function<void(JanelaCadastro &)> m_mostraTela;
};

} // namespace registrations::rpps
