/*
 * Runs ImportadorFolha inside a connection opened on the worker thread and turns its callbacks
 * into signals; the summary is written there without a lock, so it must not be read before fim.
 */
#include "importacao_folha_thread.h"

#include "conexao_propria.h"
#include "execucoes.h"

namespace payroll {

ImportacaoFolhaThread::ImportacaoFolhaThread(const shell::YearDatabase &database, const QString &ano, const QString &mes,
                                             bool substituir, const QString &pasta, QObject *parent)
    : QThread(parent), m_database(database), m_ano(ano), m_mes(mes), m_substituir(substituir), m_pasta(pasta)
{
}

ImportacaoFolhaThread::~ImportacaoFolhaThread()
{
    // The stop request comes first so that the wait is short; the wait must finish here because
    // run() uses members destroyed right after this body.
    shell::pararExecucao(this);
    wait();
}

void ImportacaoFolhaThread::run()
{
    QList<shell::UserMessage> recusa;
    const bool aberta = shell::comConexaoPropria(
        QStringLiteral("kalde_folha_%1").arg(quintptr(this)), m_database,
        [this](QSqlDatabase db) {
            ImportadorFolha importador(db, m_ano, m_mes, m_substituir);
            importador.setProgresso([this](int feito) { emit progresso(feito); });
            importador.setConcluido([this](const ResultadoArquivo &r) { emit arquivoConcluido(r); });
            importador.setAviso([this](const shell::UserMessage &m) { emit aviso(m); });
            importador.setCancelar([this] { return isInterruptionRequested(); });
            m_resumo = importador.importar(m_pasta);
        },
        QStringLiteral("Não foi possível abrir a base de dados; nada foi importado."), &recusa);
    for (const shell::UserMessage &m : recusa)
        emit aviso(m);
    // A default summary reads as an uninterrupted run with no files, so a database that did not
    // open has to be marked here.
    if (!aberta)
        m_resumo.interrompida = true;
    emit fim();
}

} // namespace payroll
