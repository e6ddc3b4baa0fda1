#pragma once

#include <QString>
#include <QStringList>

namespace platform {

/// Starts `program` with `arguments` in `workingDirectory` and does not wait
/// for it; the program outlives this one. It inherits no descriptor beyond
/// the standard input, output and error: an inherited database file would
/// keep the year database locked after this program ends (Qt's own detached
/// start hands every open descriptor down on Unix). False when the program
/// could not be started; `pid` receives its process id.
bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory,
                   qint64 *pid = nullptr);

} // namespace platform
