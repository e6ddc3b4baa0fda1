#pragma once

#include <QString>
#include <QStringList>

namespace shell {

/// Starts an external program directly (no command shell between) in its own
/// folder and does not wait for it; it inherits no open file of this program.
/// False when it could not be started; `pid` receives its process id.
bool AbreModulo(const QString &program, const QStringList &arguments = {}, qint64 *pid = nullptr);

} // namespace shell
