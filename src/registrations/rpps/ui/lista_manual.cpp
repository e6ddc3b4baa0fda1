/*
 * Shows the menu as a list and opens the screen of the item chosen. The item's text is the only
 * link to its screen: its leading number is parsed and handed to the lookup that fills the
 * definition. Items without a screen end in a message instead.
 */
#include "lista_manual.h"

#include "funcoes_shell.h"
#include "message_sink.h"
#include "janela_cadastro.h"
#include "telas_rpps.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace registrations::rpps {
namespace {

// Each text must begin with a three-digit record number, since that is what gets parsed when the
// item is opened.
const char *const kItens[] = {
    "965 - Comitê de Investimentos", "966 - Membros do Comitê de Investimentos",
    "967 - Investimentos",           "968 - Conselho",
    "969 - Membros do Conselho",     "970 - Legislação",
    "971 - Alocação de Recursos",    "972 - Parcelamentos",
    "973 - Beneficios Segurado",     "974 - Pensionistas",
};

void atencao(const QString &texto)
{
    shell::messageSink().show({QStringLiteral("Atenção"), texto, shell::MessageIcon::Information, false});
}

} // namespace

ListaManual::ListaManual(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmListaManual"));
    setWindowTitle(QStringLiteral("RPPS"));
    auto *column = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Lista de Itens para Lançamentos de Registros Manuais Referente ao RPPS"), this);
    titulo->setObjectName(QStringLiteral("LabTitulo"));
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);
    column->addWidget(titulo);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListaManual"));
    m_lista->setHeaderHidden(true);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setExpandsOnDoubleClick(true);
    for (const char *item : kItens)
        m_lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(item)}));
    m_lista->expandAll();
    // The signal also carries the column, which the lambda drops; the slot needs the item alone.
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { abreItem(item); });
    column->addWidget(m_lista, 1);

    auto *nota = new QLabel(QStringLiteral("Clique duplo para abrir os itens com uma \">\" seta. Os Itens com 2 setas "
                                           "\">>\", clique simples para abrir mais opções."),
                            this);
    nota->setObjectName(QStringLiteral("LabNota"));
    column->addWidget(nota);
}

void ListaManual::abreItem(QTreeWidgetItem *item)
{
    // A call without an item falls back on the current one; if there is none either, the user is
    // told to choose and the list gets the focus.
    if (!item)
        item = m_lista->currentItem();
    if (!item) {
        atencao(QStringLiteral("Clique duas vezes para abrir o item escolhido!"));
        m_lista->setFocus();
        return;
    }
    // An item with children is a branch, which the double click expands, so no screen is opened
    // for it.
    if (item->childCount() > 0)
        return;
    // "965 - Comitê de Investimentos" gives 965. Text that does not start with three digits gives
    // 0, which ends in the not-found message below.
    const int registro = item->text(0).left(3).toInt();
    // Tested before the lookup, which does not know these two numbers and would have them reported
    // as not found.
    if (registro == 973 || registro == 974) {
        shell::uniShowMessage(QStringLiteral("Em Desenvolvimento. Aguarde nova versão!"), shell::DialogKind::Warning);
        return;
    }
    CadastroDef def;
    if (!telaDoRegistro(registro, def)) {
        atencao(QStringLiteral("Item de Menu não Encontrado. Contate o Suporte!"));
        m_lista->setFocus();
        return;
    }
    // The window lives on the stack and is gone when this method returns, so a function set to
    // show it must not keep the reference.
    JanelaCadastro tela(def, this);
    if (m_mostraTela)
        m_mostraTela(tela);
    else
        tela.exec();
}

} // namespace registrations::rpps
