#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace platform {

/// A failure the Firebird client reported: the engine's messages one a line,
/// as the client gives them, and the SQLCODE.
struct ClientError {
    QString message;
    int sqlcode = 0;
    QList<qint64> codes; ///< the engine's error codes (335544xxx), in order

    /// Whether another transaction holds a row this one wanted (a lock
    /// conflict or an update conflict, as a transaction that does not wait
    /// meets it).
    bool conflitoDeTrava() const;
};

/// The error of a client status vector (ISC_STATUS[20]).
ClientError clientError(const intptr_t *status);
/// Whether a client status vector holds an error.
bool clientFailed(const intptr_t *status);

} // namespace platform
