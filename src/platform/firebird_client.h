#pragma once

#include <QString>

namespace platform {

/// Name of the Firebird client library for a `DLL` setting: the setting
/// itself, or the system's client when it is empty. On systems other than
/// Windows a Windows library name ("fbclient.dll", "C:\...\fbclient.dll")
/// also means the system's client, since the INI files come from Windows.
QString firebirdClientLibrary(const QString &dllSetting);

/// Outcome of a trial attachment.
struct AttachResult {
    bool ok = false;
    qint64 code = 0;   ///< first Firebird status code (335544xxx) on failure
    QString message;   ///< the client's text of the failure, one line per message
};

/// Loads the client library, attaches to `database` ("path" for the embedded
/// engine, "host[/port]:path" for a server) and detaches again.
AttachResult tryAttach(const QString &library, const QString &database, const QString &user,
                       const QString &password);

} // namespace platform
