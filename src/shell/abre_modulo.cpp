#include "abre_modulo.h"

#include <QFileInfo>
#include <QProcess>

namespace shell {

bool AbreModulo(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

} // namespace shell
