#pragma once

#include <QString>
#include <QStringList>

namespace shell {

/// Starts an external program directly (no command shell between) and does
/// not wait for it. False when it could not be started.
bool AbreModulo(const QString &program, const QStringList &arguments = {});

} // namespace shell
