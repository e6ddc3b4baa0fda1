#pragma once

#include <QSqlDatabase>
#include <QString>

namespace shell {

/// A transaction on one named connection: a write, or a run's reads from one
/// state of the database (the driver begins every transaction as Firebird's
/// default, a snapshot: what others commit meanwhile stays out of it; a run
/// that only reads lets it roll back). The constructor begins it;
/// `commit()` ends it; leaving the scope uncommitted (an exception, an early
/// return) rolls it back. Never committed in the destructor, and never kept
/// open while a dialog waits for the user.
///
/// Only one scope may be open per connection: Qt's driver refuses a second
/// transaction with an empty error text, so the refusal is reported here in
/// words that name the connection.
class TransactionScope {
public:
    /// Begins on `db`; throws SqlError when the database refuses and
    /// DatabaseError when the connection already has a transaction open.
    explicit TransactionScope(QSqlDatabase db);
    ~TransactionScope();

    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    /// Commits; throws SqlError when the database refuses (the transaction
    /// is then rolled back and the scope is closed).
    void commit();
    /// Rolls back now; never throws (a failure here leaves nothing to undo).
    void rollback();

    bool isOpen() const { return m_open; }
    QSqlDatabase database() const { return m_db; }

    /// Whether a scope (or the shared `_Transacao`) holds a transaction on
    /// the connection named `connectionName`.
    static bool isActive(const QString &connectionName);

private:
    void close();
    void descartarCancelamento();

    QSqlDatabase m_db;
    bool m_open = false;
};

/// Text of the refusal when a connection already has an open transaction.
QString transacaoJaAbertaMessage(const QString &connectionName);

} // namespace shell
