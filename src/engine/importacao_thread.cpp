#include "importacao_thread.h"

#include "app_errors.h"
#include "error_translation.h"

#include <QSqlError>

namespace engine {

ImportacaoThread::ImportacaoThread(const shell::YearDatabase &database, const QString &exercicio,
                                   const QString &pasta, QObject *parent)
    : QThread(parent), m_database(database), m_exercicio(exercicio), m_pasta(pasta)
{
}

ImportacaoThread::~ImportacaoThread()
{
    requestInterruption();
    wait();
}

void ImportacaoThread::run()
{
    const QString connection = QStringLiteral("kalde_importacao_%1").arg(quintptr(this));
    {
        // Connections belong to one thread: the import opens its own.
        QSqlDatabase db = shell::openYearConnection(connection, m_database);
        if (!db.isOpen()) {
            for (shell::UserMessage m : shell::translateException(shell::SqlError(db.lastError())).messages) {
                m.text = QStringLiteral("Não foi possível abrir a base de dados; nada foi importado.\r\n") + m.text;
                emit aviso(m);
            }
            m_resumo.interrompida = true;
        } else {
            ImportadorArquivos importador(db, m_exercicio);
            importador.setProgresso(
                [this](qint64 feito, qint64 total, const QString &arquivo) { emit progresso(feito, total, arquivo); });
            importador.setCancelar([this] { return isInterruptionRequested(); });
            m_resumo = importador.importar(m_pasta, [this](const shell::UserMessage &m) { emit aviso(m); });
        }
    }
    shell::closeYearConnection(connection);
    emit fim();
}

} // namespace engine
