#include "transaction_scope.h"

#include "app_errors.h"
#include "firebird_client.h"

#include <QMutex>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>

namespace shell {
namespace {
// Connections with an open scope. Worker threads own connections of their
// own, so the set is shared between threads and guarded.
QMutex g_mutex;
QSet<QString> g_active;

bool claim(const QString &name)
{
    QMutexLocker lock(&g_mutex);
    if (g_active.contains(name))
        return false;
    g_active.insert(name);
    return true;
}

void release(const QString &name)
{
    QMutexLocker lock(&g_mutex);
    g_active.remove(name);
}
} // namespace

QString transacaoJaAbertaMessage(const QString &connectionName)
{
    return QStringLiteral("Já existe uma transação aberta na conexão \"%1\"; conclua ou cancele a operação em andamento antes de gravar.")
        .arg(connectionName);
}

bool TransactionScope::isActive(const QString &connectionName)
{
    QMutexLocker lock(&g_mutex);
    return g_active.contains(connectionName);
}

TransactionScope::TransactionScope(QSqlDatabase db) : m_db(std::move(db))
{
    const QString name = m_db.connectionName();
    if (!claim(name))
        throw DatabaseError(transacaoJaAbertaMessage(name));
    if (!m_db.transaction()) {
        release(name);
        const QSqlError error = m_db.lastError();
        // The driver's refusal of a nested transaction carries no text.
        if (error.text().trimmed().isEmpty())
            throw DatabaseError(transacaoJaAbertaMessage(name));
        throw SqlError(error);
    }
    m_open = true;
}

TransactionScope::~TransactionScope()
{
    if (m_open)
        rollback();
}

void TransactionScope::commit()
{
    if (!m_open)
        return;
    if (!m_db.commit()) {
        const QSqlError error = m_db.lastError();
        descartarCancelamento();
        m_db.rollback();
        close();
        throw SqlError(error);
    }
    close();
}

void TransactionScope::rollback()
{
    if (!m_open)
        return;
    descartarCancelamento();
    m_db.rollback();
    close();
}

void TransactionScope::descartarCancelamento()
{
    // A run's stop that came between two statements leaves its cancel for
    // the attachment's next call: the rollback would fail, and the driver
    // would forget a transaction the engine keeps open under the close.
    if (m_db.isOpen() && m_db.driver())
        platform::discardPendingCancel(m_db.driver()->handle());
}

void TransactionScope::close()
{
    m_open = false;
    release(m_db.connectionName());
}

} // namespace shell
