/*
 * Finds two entries of the utilities menu by object name and ties each to its window type; the
 * names must match those the menu gives its actions.
 */
#include "payroll_actions.h"

#include "acao_modal.h"
#include "compara_folha_window.h"
#include "importa_folha_window.h"

#include <QAction>
#include <QMenu>

void ligarAcoesFolha(QWidget *owner, QMenu *utilitarios)
{
    const auto entrada = [utilitarios](const char *nome) { return utilitarios->findChild<QAction *>(QLatin1String(nome)); };
    ligarJanelaModal<TfrmImportaFolha>(entrada("ImportaoArquivosdaFolhadePagto1"), owner);
    ligarJanelaModal<TfrmComparaFolha>(entrada("CompararArquivoExternodaFolhadePagamento1"), owner);
}
