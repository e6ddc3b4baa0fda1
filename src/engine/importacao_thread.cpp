/*
 * Imports one folder on a worker thread, over a connection opened for that thread, and relays the
 * importer's progress and messages as signals. The summary is stored before the last signal goes
 * out.
 */
#include "importacao_thread.h"

#include "conexao_propria.h"
#include "execucoes.h"

namespace engine {

ImportacaoThread::ImportacaoThread(const shell::YearDatabase &database, const QString &exercicio,
                                   const QString &pasta, QObject *parent)
    : QThread(parent), m_database(database), m_exercicio(exercicio), m_pasta(pasta)
{
}

ImportacaoThread::~ImportacaoThread()
{
    shell::pararExecucao(this);
    // run() uses this object's members until it returns, so they must outlive it.
    wait();
}

void ImportacaoThread::run()
{
    QList<shell::UserMessage> recusa;
    const bool aberta = shell::comConexaoPropria(
        QStringLiteral("kalde_importacao_%1").arg(quintptr(this)), m_database,
        [this](QSqlDatabase db) {
            ImportadorArquivos importador(db, m_exercicio);
            importador.setProgresso(
                [this](qint64 feito, qint64 total, const QString &arquivo) { emit progresso(feito, total, arquivo); });
            importador.setCancelar([this] { return isInterruptionRequested(); });
            m_resumo = importador.importar(m_pasta, [this](const shell::UserMessage &m) { emit aviso(m); });
        },
        QStringLiteral("Não foi possível abrir a base de dados; nada foi importado."), &recusa);
    for (const shell::UserMessage &m : recusa)
        emit aviso(m);
    // Without a connection the summary keeps its defaults, which would read as an import that
    // ended normally.
    if (!aberta)
        m_resumo.interrompida = true;
    emit fim();
}

} // namespace engine
