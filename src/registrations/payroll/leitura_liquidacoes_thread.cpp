#include "leitura_liquidacoes_thread.h"

#include "conexao_perdida.h"
#include "conexao_propria.h"
#include "error_translation.h"
#include "execucoes.h"

namespace payroll {

LeituraLiquidacoesThread::LeituraLiquidacoesThread(const shell::YearDatabase &database, const PeriodoFolha &periodo,
                                                   QObject *parent)
    : QThread(parent), m_database(database), m_periodo(periodo)
{
}

LeituraLiquidacoesThread::~LeituraLiquidacoesThread()
{
    shell::pararExecucao(this);
    wait();
}

void LeituraLiquidacoesThread::run()
{
    QList<shell::UserMessage> recusa;
    const bool aberta = shell::comConexaoPropria(
        QStringLiteral("kalde_liquidacoes_%1").arg(quintptr(this)), m_database, [this](QSqlDatabase db) { ler(db); },
        QStringLiteral("Não foi possível abrir a base de dados; as liquidações não foram lidas."), &recusa);
    if (!aberta && !isInterruptionRequested()) {
        m_desfecho = Desfecho::Falha;
        m_mensagens = recusa;
    }
    emit fim();
}

void LeituraLiquidacoesThread::ler(QSqlDatabase db)
{
    // A stop that came before the query is still pending on the connection:
    // the query fails at once as cancelled.
    if (isInterruptionRequested())
        return;
    try {
        QList<LiquidacaoFolha> lidas = lerLiquidacoesFolha(db, m_periodo);
        // A stop that came after the last row still leaves nothing: the
        // window that asked may be going away.
        if (isInterruptionRequested())
            return;
        m_liquidacoes = std::move(lidas);
        m_desfecho = Desfecho::Lida;
    } catch (const std::exception &e) {
        // The cancelled query's error is the stop itself.
        if (isInterruptionRequested())
            return;
        const QString texto = QString::fromUtf8(e.what());
        if (platform::conexaoPerdida(texto)) {
            m_desfecho = Desfecho::ConexaoPerdida;
            m_textoDoBanco = texto;
            return;
        }
        m_desfecho = Desfecho::Falha;
        m_mensagens = shell::translateException(e).messages;
    }
}

} // namespace payroll
