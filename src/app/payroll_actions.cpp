#include "payroll_actions.h"

#include "compara_folha_window.h"
#include "form_back.h"
#include "importa_folha_window.h"

#include <QAction>
#include <QMenu>

void ligarAcoesFolha(QWidget *owner, QMenu *utilitarios)
{
    const auto ligar = [&](const char *nome, auto abrir) {
        if (QAction *a = utilitarios->findChild<QAction *>(QLatin1String(nome)))
            QObject::connect(a, &QAction::triggered, owner, abrir);
    };
    ligar("ImportaoArquivosdaFolhadePagto1", [owner] {
        TfrmImportaFolha window(owner);
        shell::FormBackShowModal(&window);
    });
    ligar("CompararArquivoExternodaFolhadePagamento1", [owner] {
        TfrmComparaFolha window(owner);
        shell::FormBackShowModal(&window);
    });
}
