#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace platform {

/// The Firebird client library chosen for a `DLL` setting of VORN.INI.
struct ClientLibrary {
    QString path;  ///< what to load; empty when the setting is refused
    QString error; ///< why the setting was refused (Portuguese)
};

/// A library named in an INI file would run its code inside this program, so
/// the setting may not point anywhere. On Windows it may only be the bare name
/// of a file in the program's folder (default "fbclient.dll"), loaded from
/// there. Elsewhere it selects nothing: the system's client is always used.
ClientLibrary firebirdClientLibrary(const QString &dllSetting, const QString &programFolder);

/// What kind of failure a trial attachment met, from the client's status.
enum class AttachFailure {
    None,
    Library,       ///< the client library could not be loaded or is not one
    Unreachable,   ///< no server answers at that address
    Login,         ///< user name or password refused
    InUse,         ///< the embedded engine of another process holds the file
    NoWriteAccess, ///< the file may be read but not written
    NoAccess,      ///< the system refuses to open the file at all
    LockFolder,    ///< the engine cannot write in its lock folder, or create it
    Damaged,       ///< not a database, or a damaged one
    Missing,       ///< no such file
    NoAnswer,      ///< the server took the connection and did not answer in time
    Other,
};

/// Outcome of a trial attachment.
struct AttachResult {
    bool ok = false;
    AttachFailure failure = AttachFailure::None;
    qint64 code = 0;     ///< first Firebird status code (335544xxx) on failure
    QList<qint64> codes; ///< every status code of the failure, in order
    QString message;     ///< the client's text of the failure, one line per message
};

/// Loads the client library, attaches to `database` ("path" for the embedded
/// engine, "host[/port]:path" for a server) and detaches again. A server
/// that does not answer is given up after `connectTimeoutSeconds` (0: the
/// client's own limit, about three minutes).
AttachResult tryAttach(const QString &library, const QString &database, const QString &user,
                       const QString &password, int connectTimeoutSeconds = 0);

/// Whether an engine text tells of a damaged database file (corrupt or
/// unreadable pages, not a database at all), however the failure reached us.
bool isDamageText(const QString &engineText);

/// The folder where the embedded engine keeps its lock files: FIREBIRD_LOCK,
/// else the system's default.
QString pastaDeTravas();

/// Cancels the statement that another thread runs on a connection, given
/// the native handle that Qt's driver reports (QSqlDriver::handle()); the
/// statement fails with the engine's "operation was cancelled". False when
/// the handle is not a Firebird one or nothing could be cancelled.
bool cancelOperation(const QVariant &driverHandle);

/// Closes the client's side of a connection at once, given the driver's
/// handle: a call another thread is waiting in on a server that no longer
/// answers fails as a lost connection does. The server, when it comes back,
/// rolls the connection's work back. False when the handle is not a
/// Firebird one.
bool abortConnection(const QVariant &driverHandle);

/// Drops a cancel that found no statement running: the engine keeps it for
/// the attachment's next call, which would fail (a run's closing rollback
/// among them). For the thread that owns the connection, at its run's end.
void discardPendingCancel(const QVariant &driverHandle);

} // namespace platform
