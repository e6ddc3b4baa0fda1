/*
 * Runs a transaction through the Firebird client on the attachment an open QIBASE connection
 * already holds; the attachment is borrowed and never detached here. A zero m_transaction means
 * none is open: the constructor leaves it so on failure, with the reason in m_error, and commit
 * and rollback set it back to zero. The destructor's rollback therefore does nothing after either
 * of them.
 */
#include "client_transaction.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>

#include <ibase.h>

static_assert(sizeof(isc_db_handle) == sizeof(unsigned int) && sizeof(isc_tr_handle) == sizeof(unsigned int),
              "client handles are kept as unsigned int");

namespace platform {

ClientTransaction::ClientTransaction(const QSqlDatabase &db, Espera espera)
{
    // The driver hands out its attachment as a variant holding the client's handle.
    const QVariant handle = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    // The size test keeps the memcpy below within the variant's data; the name test turns away
    // another driver whose handle happens to have that size.
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_db_handle)
        || db.driverName() != QLatin1String("QIBASE")) {
        m_error.message = QStringLiteral("A conexão \"%1\" não está aberta num banco Firebird.").arg(db.connectionName());
        return;
    }
    std::memcpy(&m_attachment, handle.constData(), sizeof m_attachment);
    static const char kRecusa[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};
    const bool recusa = espera == Espera::Recusa;
    ISC_STATUS_ARRAY status{};
    isc_start_transaction(status, &m_transaction, 1, &m_attachment, recusa ? short(sizeof kRecusa) : short(0),
                          recusa ? kRecusa : nullptr);
    if (clientFailed(status)) {
        m_error = clientError(status);
        m_transaction = 0;
    }
}

ClientTransaction::~ClientTransaction()
{
    rollback();
}

bool ClientTransaction::commit()
{
    if (!m_transaction)
        return false;
    ISC_STATUS_ARRAY status{};
    isc_commit_transaction(status, &m_transaction);
    if (clientFailed(status)) {
        m_error = clientError(status);
        // A refused commit leaves the transaction active. The reason is copied into m_error first,
        // and rollback() fills a status vector of its own.
        rollback();
        return false;
    }
    m_transaction = 0;
    return true;
}

void ClientTransaction::rollback()
{
    if (!m_transaction)
        return;
    ISC_STATUS_ARRAY status{};
    isc_rollback_transaction(status, &m_transaction);
    m_transaction = 0;
}

} // namespace platform
