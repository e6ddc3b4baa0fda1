#pragma once

#include "client_error.h"

#include <QSqlDatabase>

namespace platform {

/// A transaction of its own on the attachment of an open QIBASE connection,
/// for statements run through the Firebird client without the driver's
/// per-value conversions. It begins as the driver begins one (read-write,
/// snapshot, waiting on locks) and is independent of any transaction of the
/// driver. Rolled back when left uncommitted.
class ClientTransaction {
public:
    explicit ClientTransaction(const QSqlDatabase &db);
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
