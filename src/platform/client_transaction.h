#pragma once

#include "client_error.h"

#include <QSqlDatabase>

namespace platform {

/// A transaction of its own on the attachment of an open QIBASE connection,
/// for statements run through the Firebird client without the driver's
/// per-value conversions. By default it begins as the driver begins one
/// (read-write, snapshot, waiting on locks); it is independent of any
/// transaction of the driver. Rolled back when left uncommitted.
class ClientTransaction {
public:
    /// How it meets a row another transaction holds.
    enum class Espera {
        Aguarda,   ///< waits for the other to end (the driver's default)
        Recusa,    ///< fails at once; reads what others committed meanwhile
    };

    explicit ClientTransaction(const QSqlDatabase &db, Espera espera = Espera::Aguarda);
    ~ClientTransaction();

    ClientTransaction(const ClientTransaction &) = delete;
    ClientTransaction &operator=(const ClientTransaction &) = delete;

    /// Whether it began; when not, error() says why.
    bool isOpen() const { return m_transaction != 0; }
    /// Commits; false with error() set when the database refuses (the
    /// transaction is then rolled back).
    bool commit();
    /// Rolls back now; nothing to report (a failure leaves nothing to undo).
    void rollback();
    const ClientError &error() const { return m_error; }

    /// The client's handles, for ClientStatement.
    unsigned int *attachmentHandle() { return &m_attachment; }
    unsigned int *transactionHandle() { return &m_transaction; }

private:
    unsigned int m_attachment = 0;
    unsigned int m_transaction = 0;
    ClientError m_error;
};

} // namespace platform
