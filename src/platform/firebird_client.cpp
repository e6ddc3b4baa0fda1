/*
 * Tests whether a database can be attached through a client library loaded at run time, sorts a
 * refusal into an AttachFailure, and interrupts work on an attachment the Qt driver holds.
 * tryAttach() resolves its entry points by name, builds the parameter block, attaches and, on
 * success, detaches at once, so no connection is left behind. The cancelling functions instead
 * take a handle out of the driver's variant and call the client directly.
 */
#include "firebird_client.h"

#include "client_status.h"
#include "termination_signal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtEndian>
#include <QLibrary>
#include <QRegularExpression>
#include <QStringList>

#include <cstring>

#include <ibase.h>

namespace platform {
namespace {

using AttachFn = ISC_STATUS(ISC_EXPORT *)(ISC_STATUS *, short, const ISC_SCHAR *, isc_db_handle *, short, const ISC_SCHAR *);
using DetachFn = ISC_STATUS(ISC_EXPORT *)(ISC_STATUS *, isc_db_handle *);

// Each item is a tag byte, a length byte and the value: "ana" becomes the tag, 3 and three bytes.
// One byte counts no further than 255, so a longer value is cut to keep the items after it
// readable.
void appendParameter(QByteArray &dpb, char tag, const QByteArray &value)
{
    const QByteArray v = value.left(255);
    dpb.append(tag);
    dpb.append(static_cast<char>(v.size()));
    dpb.append(v);
}

// The order of the tests decides, since one status vector can carry several codes and the first
// match wins. The message is consulted where a code alone covers several causes.
AttachFailure classify(const QList<qint64> &codes, const QString &message)
{
    const auto has = [&](qint64 code) { return codes.contains(code); };
    if (has(isc_network_error) || has(isc_net_connect_err) || has(isc_net_connect_listen_err))
        return AttachFailure::Unreachable;
    if (has(isc_login) || has(isc_login_error))
        return AttachFailure::Login;
    // Firebird has no code of its own for a file locked by another engine.
    if (message.contains(QLatin1String("already opened with engine instance"), Qt::CaseInsensitive))
        return AttachFailure::InUse;
    if (has(isc_no_priv) || has(isc_read_only_database))
        return AttachFailure::NoWriteAccess;
    // The engine checks its lock folder with access(2) before it opens
    // anything, and creates it when missing: either failing stops it.
    if ((has(isc_sys_request) && message.contains(QLatin1String("directive access failed"), Qt::CaseInsensitive))
        || has(isc_lock_dir_access))
        return AttachFailure::LockFolder;
    if (has(isc_bad_db_format) || has(isc_db_corrupt) || has(isc_io_read_err) || isDamageText(message))
        return AttachFailure::Damaged;
    // One open error code covers both a missing file and a refused one; only the system's wording
    // tells them apart, and any other wording ends as Other.
    if (has(isc_io_open_err) && message.contains(QLatin1String("No such file"), Qt::CaseInsensitive))
        return AttachFailure::Missing;
    if (has(isc_io_open_err) && message.contains(QLatin1String("Permission denied"), Qt::CaseInsensitive))
        return AttachFailure::NoAccess;
    return AttachFailure::Other;
}

} // namespace

bool isDamageText(const QString &engineText)
{
    // A file too short to read reports only an I/O error on "read".
    // A year database is never encrypted: a page that looks so is random bytes.
    static const char *const kDamage[] = {"file appears corrupt", "wrong page type", "consistency check",
                                          "checksum error", "not a valid database", "unsupported on-disk structure",
                                          "during \"read\" operation", "page appears encrypted"};
    for (const char *text : kDamage)
        if (engineText.contains(QLatin1String(text), Qt::CaseInsensitive))
            return true;
    return false;
}

// Only names the folder, without checking that it exists; an empty FIREBIRD_LOCK counts as unset.
QString pastaDeTravas()
{
    const QString lock = qEnvironmentVariable("FIREBIRD_LOCK");
    if (!lock.isEmpty())
        return lock;
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QDir::tempPath() + QStringLiteral("/firebird"));
#else
    return QStringLiteral("/tmp/firebird");
#endif
}

ClientLibrary firebirdClientLibrary(const QString &dllSetting, const QString &programFolder)
{
    ClientLibrary result;
#ifdef Q_OS_WIN
    const QString dll = dllSetting.trimmed().isEmpty() ? QStringLiteral("fbclient.dll") : dllSetting.trimmed();
    // Only a file name: no folder, no drive, no way up.
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9_.\\- ]+$"));
    // The pattern shuts out slashes and colons, but ".." consists of allowed characters, hence the
    // separate test for a leading dot. On refusal the path stays empty and error is filled.
    if (!bare.match(dll).hasMatch() || dll.startsWith(QLatin1Char('.'))) {
        result.error = QStringLiteral("A chave DLL do VORN.INI só aceita o nome de um arquivo da pasta do programa, "
                                      "não \"%1\"").arg(dll);
        return result;
    }
    result.path = QDir(programFolder).filePath(dll);
#else
    Q_UNUSED(dllSetting);
    Q_UNUSED(programFolder);
    result.path = QStringLiteral("libfbclient.so.2");
#endif
    return result;
}

AttachResult tryAttach(const QString &library, const QString &database, const QString &user, const QString &password,
                       int connectTimeoutSeconds)
{
    AttachResult result;
    // QLibrary does not unload the library when it is destroyed, so the client stays loaded after
    // this function returns.
    QLibrary lib(library);
    if (!lib.load()) {
        result.failure = AttachFailure::Library;
        result.message = lib.errorString();
        return result;
    }
    const auto attach = reinterpret_cast<AttachFn>(lib.resolve("isc_attach_database"));
    const auto detach = reinterpret_cast<DetachFn>(lib.resolve("isc_detach_database"));
    // This one may be missing: the message is then empty, the codes still arrive, and the cases of
    // classify() that need text cannot match.
    const auto interpret = reinterpret_cast<InterpretFn>(lib.resolve("fb_interpret"));
    if (!attach || !detach) {
        result.failure = AttachFailure::Library;
        result.message = QStringLiteral("%1 não é uma biblioteca cliente do Firebird").arg(library);
        return result;
    }

    QByteArray dpb(1, char(isc_dpb_version1));
    appendParameter(dpb, isc_dpb_user_name, user.toUtf8());
    if (!password.isEmpty())
        appendParameter(dpb, isc_dpb_password, password.toUtf8());
    appendParameter(dpb, isc_dpb_lc_ctype, "UTF8");
    // Its presence alone matters, so the value is empty. It declares the file name to be UTF-8,
    // matching the toUtf8() below.
    appendParameter(dpb, isc_dpb_utf8_filename, QByteArray());
    if (connectTimeoutSeconds > 0) {
        // Numbers in the block are little-endian on every host: 10 seconds travel as the bytes 10,
        // 0, 0, 0.
        const qint32 seconds = qToLittleEndian(qint32(connectTimeoutSeconds));
        appendParameter(dpb, isc_dpb_connect_timeout, QByteArray(reinterpret_cast<const char *>(&seconds), 4));
    }

    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    isc_db_handle handle = 0;
    const QByteArray name = database.toUtf8();
    QElapsedTimer clock;
    clock.start();
    {
        // The inner block ends the guard as soon as the attach returns, before the result is
        // examined.
        const TerminationSignal::AttachGuard guard;
        attach(status, static_cast<short>(name.size()), name.constData(), &handle, static_cast<short>(dpb.size()),
               dpb.constData());
    }
    // An error vector starts with 1 followed by a nonzero code; after success the second element
    // is 0.
    if (status[0] == 1 && status[1] != 0) {
        result.code = status[1];
        result.codes = statusCodes(status);
        result.message = statusText(interpret, status);
        result.failure = classify(result.codes, result.message);
        // A server that took the connection and kept silent is given up at
        // the time limit, as a rejected or failed connection.
        const bool networkFailure = result.failure == AttachFailure::Unreachable
            || result.codes.contains(isc_connect_reject);
        // The half second of slack accepts a client that gives up slightly early. With a limit of
        // 10, a network failure after 9600 ms becomes NoAnswer, while one after 20 ms keeps its
        // first classification.
        if (connectTimeoutSeconds > 0 && networkFailure && clock.elapsed() >= connectTimeoutSeconds * 1000 - 500)
            result.failure = AttachFailure::NoAnswer;
        return result;
    }
    // The outcome of the detach is not examined: ok tells only that the attach succeeded.
    detach(status, &handle);
    result.ok = true;
    return result;
}

namespace {
// The driver hands its attachment handle over as a plain number.
isc_db_handle attachmentOf(const QVariant &driverHandle)
{
    // Stays zero for an invalid variant or one of another size; the callers take zero as no
    // attachment and make no client call.
    isc_db_handle handle = 0;
    if (driverHandle.isValid() && driverHandle.metaType().sizeOf() == int(sizeof(isc_db_handle)))
        std::memcpy(&handle, driverHandle.constData(), sizeof handle);
    return handle;
}
} // namespace

// True means the client accepted the request, not that the operation has ended: the interrupted
// call itself returns with an error to whoever is waiting for it.
bool cancelOperation(const QVariant &driverHandle)
{
    isc_db_handle handle = attachmentOf(driverHandle);
    if (!handle)
        return false;
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    fb_cancel_operation(status, &handle, fb_cancel_raise);
    return !(status[0] == 1 && status[1] != 0);
}

// Unlike fb_cancel_raise, fb_cancel_abort drops the connection itself, so the attachment cannot be
// used for further statements.
bool abortConnection(const QVariant &driverHandle)
{
    isc_db_handle handle = attachmentOf(driverHandle);
    if (!handle)
        return false;
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    fb_cancel_operation(status, &handle, fb_cancel_abort);
    return !(status[0] == 1 && status[1] != 0);
}

// A cancel that arrives after its operation has finished can stay pending and would strike the
// next statement on the same attachment.
void discardPendingCancel(const QVariant &driverHandle)
{
    isc_db_handle handle = attachmentOf(driverHandle);
    if (!handle)
        return;
    // Disabling clears a pending cancel; enabling lets the next one through.
    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
    // The order matters: reversed, the attachment would be left with cancelling disabled.
    fb_cancel_operation(status, &handle, fb_cancel_disable);
    fb_cancel_operation(status, &handle, fb_cancel_enable);
}

} // namespace platform
