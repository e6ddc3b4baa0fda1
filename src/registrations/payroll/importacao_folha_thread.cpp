#include "importacao_folha_thread.h"

#include "app_errors.h"
#include "error_translation.h"

#include <QSqlError>

namespace payroll {

ImportacaoFolhaThread::ImportacaoFolhaThread(const shell::YearDatabase &database, const QString &ano, const QString &mes,
                                             bool substituir, const QString &pasta, QObject *parent)
    : QThread(parent), m_database(database), m_ano(ano), m_mes(mes), m_substituir(substituir), m_pasta(pasta)
{
}

ImportacaoFolhaThread::~ImportacaoFolhaThread()
{
    requestInterruption();
    wait();
}

void ImportacaoFolhaThread::run()
{
    const QString connection = QStringLiteral("kalde_folha_%1").arg(quintptr(this));
    {
        QSqlDatabase db = shell::openYearConnection(connection, m_database);
        if (!db.isOpen()) {
            for (shell::UserMessage m : shell::translateException(shell::SqlError(db.lastError())).messages) {
                m.text = QStringLiteral("Não foi possível abrir a base de dados; nada foi importado.\r\n") + m.text;
                emit aviso(m);
            }
            m_resumo.interrompida = true;
        } else {
            ImportadorFolha importador(db, m_ano, m_mes, m_substituir);
            importador.setProgresso([this](int feito) { emit progresso(feito); });
            importador.setConcluido([this](const ResultadoArquivo &r) { emit arquivoConcluido(r); });
            importador.setAviso([this](const shell::UserMessage &m) { emit aviso(m); });
            importador.setCancelar([this] { return isInterruptionRequested(); });
            m_resumo = importador.importar(m_pasta);
        }
    }
    shell::closeYearConnection(connection);
    emit fim();
}

} // namespace payroll
