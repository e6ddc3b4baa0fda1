#pragma once

#include "comparacao_folha.h"
#include "user_message.h"
#include "year_database.h"

#include <QList>
#include <QThread>

namespace payroll {

/// The comparison's read of a month's liquidations on a thread of its own,
/// with its own connection to the year database (so a stop can cancel its
/// query), in one snapshot. fim comes last; the outcome is complete once it has.
class LeituraLiquidacoesThread : public QThread {
    Q_OBJECT
public:
    enum class Desfecho {
        Lida,           ///< the whole month was read
        Interrompida,   ///< stopped: nothing read
        ConexaoPerdida, ///< the connection went away under the read
        Falha,          ///< the database refused the connection or the query
    };

    LeituraLiquidacoesThread(const shell::YearDatabase &database, const PeriodoFolha &periodo, QObject *parent = nullptr);
    /// Asks the read to stop and waits for it.
    ~LeituraLiquidacoesThread() override;

    Desfecho desfecho() const { return m_desfecho; }
    /// The month's liquidations; empty unless the read was whole.
    const QList<LiquidacaoFolha> &liquidacoes() const { return m_liquidacoes; }
    /// Why the read failed, translated.
    const QList<shell::UserMessage> &mensagens() const { return m_mensagens; }
    /// The engine's words when the connection was lost.
    const QString &textoDoBanco() const { return m_textoDoBanco; }

signals:
    void fim();

protected:
    void run() override;

private:
    void ler(QSqlDatabase db);

    shell::YearDatabase m_database;
    PeriodoFolha m_periodo;
    Desfecho m_desfecho = Desfecho::Interrompida;
    QList<LiquidacaoFolha> m_liquidacoes;
    QList<shell::UserMessage> m_mensagens;
    QString m_textoDoBanco;
};

} // namespace payroll
