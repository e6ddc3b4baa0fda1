#include "gravacao.h"

#include "app_errors.h"
#include "data_modules.h"
#include "exception_handler.h"
#include "funcoes_shell.h"
#include "reconexao.h"
#include "record_set.h"
#include "transaction_scope.h"
#include "tratar_erro.h"
#include "vigia_servidor.h"

#include <optional>

namespace registrations {
namespace {

int g_erros = 0;

// The transaction of one save: the shared one of `_Transacao` on `dm`, or a
// scope of its own on another connection. Rolls back unless committed.
class SaveTransaction {
public:
    explicit SaveTransaction(const QSqlDatabase &db)
    {
        shell::Tdm *d = shell::dm();
        m_shared = d && db.connectionName() == QLatin1String(shell::Tdm::kConnectionName);
        if (m_shared) {
            // A transaction left open by someone else would be committed
            // with this save's work: refuse instead.
            if (d->inTransaction())
                throw shell::DatabaseError(shell::transacaoJaAbertaMessage(db.connectionName()));
            shell::_Transacao(QStringLiteral("BEGIN"));
        } else {
            m_scope.emplace(db);
        }
        m_open = true;
    }
    ~SaveTransaction() { rollback(); }

    void commit()
    {
        m_open = false;
        if (m_shared)
            shell::_Transacao(QStringLiteral("COMMIT"));
        else
            m_scope->commit();
    }
    void rollback()
    {
        if (!m_open)
            return;
        m_open = false;
        if (m_shared)
            shell::_Transacao(QStringLiteral("ROLLBACK"));
        else
            m_scope->rollback();
    }

private:
    bool m_shared = false;
    bool m_open = false;
    std::optional<shell::TransactionScope> m_scope;
};

// Back to editing the row the user was on, with the values they typed.
void voltaAEditar(RecordSet &rs)
{
    if (!rs.editing() && rs.currentRow() >= 0)
        rs.edit();
}

QString primeiroErro(const RecordSet &rs)
{
    return rs.lastErrors().value(0, QStringLiteral("Erro ao gravar o registro."));
}

// A save cut by a lost connection is no refusal of the data: the user hears
// once that the connection is being restored and that nothing was saved
// (a commit whose answer was lost is not known to be done either).
bool conexaoCaiu(const QString &texto)
{
    return shell::tratarConexaoPerdida(texto, shell::registroNaoGravado());
}

// The rows read again after a save that committed: whatever that read meets
// (a lost connection is restored first), the save stands and is not undone
// by a message saying otherwise.
void releDepoisDeGravar(RecordSet &rs)
{
    try {
        shell::lerComReconexao([&rs] { rs.refresh(); });
    } catch (const std::exception &e) {
        shell::handleException(e);
    }
}

} // namespace

int Erros() { return g_erros; }

int aplicarAlteracoes(RecordSet &rs, int maxErrors)
{
    if (rs.editing())
        rs.post();
    // A save waits on a server that keeps silent, or on another desk's
    // unfinished change of the same row, at most `TempoConexao` seconds.
    const shell::VigiaDoServidor vigia(rs.connection(), shell::dm() ? shell::dm()->database() : shell::YearDatabase{},
                                       shell::VigiaDoServidor::Modo::Gravacao);
    SaveTransaction transaction(rs.connection());
    const int errors = rs.changeCount() > 0 ? rs.applyUpdates(maxErrors) : 0;
    if (errors > 0) {
        transaction.rollback();
        return errors;
    }
    transaction.commit();
    rs.mergeChangeLog();
    return 0;
}

bool gravarRegistro(RecordSet &rs)
{
    QString message;
    try {
        if (aplicarAlteracoes(rs, -1) == 0) {
            releDepoisDeGravar(rs);
            return true;
        }
        message = primeiroErro(rs);
    } catch (const shell::AppError &e) {
        message = e.message();
    }
    voltaAEditar(rs);
    if (!conexaoCaiu(message))
        shell::Tratar_Erro(message);
    return false;
}

bool gravarContado(RecordSet &rs)
{
    g_erros = 0;
    try {
        g_erros = aplicarAlteracoes(rs, 1);
    } catch (const shell::AppError &e) {
        // Rolled back already; the reason goes to the user with the count.
        g_erros = 1;
        voltaAEditar(rs);
        if (!conexaoCaiu(e.message()))
            shell::Tratar_Erro(e.message());
        return false;
    }
    if (g_erros != 0) {
        // A row another user changed or removed since it was read: the
        // user is told, or they would retry the same save for ever.
        const QString reason = primeiroErro(rs);
        const bool conflict = reason.startsWith(RecordSet::conflictText());
        voltaAEditar(rs);
        if (conexaoCaiu(reason))
            return false;
        shell::uniShowMessage(QStringLiteral("Erro ao Gravar o Registro!")
                                  + (conflict ? QStringLiteral("\r\r") + reason : QString()),
                              shell::DialogKind::Warning);
        return false;
    }
    releDepoisDeGravar(rs);
    shell::uniShowMessage(QStringLiteral("Registro Gravado com Sucesso!"), shell::DialogKind::Warning);
    return true;
}

bool gravarCodigos(RecordSet &rs, const QString &failureText, const QString &successText)
{
    g_erros = 0;
    QString reason;
    try {
        g_erros = aplicarAlteracoes(rs, -1);
        if (g_erros)
            reason = primeiroErro(rs);
    } catch (const shell::AppError &e) {
        g_erros = 1;
        reason = e.message();
    }
    if (g_erros != 0) {
        if (!conexaoCaiu(reason))
            shell::uniShowMessage(failureText + QStringLiteral("\r\r") + reason, shell::DialogKind::Warning);
        return false;
    }
    if (!successText.isEmpty())
        shell::uniShowMessage(successText, shell::DialogKind::Warning);
    return true;
}

bool excluirRegistro(RecordSet &rs, const QString &falha)
{
    if (!rs.deleteRow())
        return false;
    g_erros = 0;
    QString motivo;
    try {
        if ((g_erros = aplicarAlteracoes(rs, falha.isEmpty() ? -1 : 1)) == 0) {
            releDepoisDeGravar(rs);
            return true;
        }
        motivo = primeiroErro(rs);
    } catch (const shell::AppError &e) {
        g_erros = 1;
        motivo = e.message();
    }
    rs.cancelUpdates();
    // A lost connection is told apart from a refusal (Tratar_Erro tells it too).
    if (falha.isEmpty())
        shell::Tratar_Erro(motivo);
    else if (!conexaoCaiu(motivo))
        shell::uniShowMessage(falha + QStringLiteral("\r\r") + motivo, shell::DialogKind::Warning);
    return false;
}

} // namespace registrations
