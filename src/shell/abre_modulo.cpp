/*
 * Launches a program detached, with the folder of its absolute path as the working directory.
 */
#include "abre_modulo.h"

#include "detached_process.h"

#include <QFileInfo>

namespace shell {

bool AbreModulo(const QString &program, const QStringList &arguments, qint64 *pid)
{
    return platform::startDetached(program, arguments, QFileInfo(program).absolutePath(), pid);
}

} // namespace shell
