#include "private_file.h"

#include <QFileInfo>

#ifdef Q_OS_WIN
// Qt reads NTFS access lists only while this counter is above zero.
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace platform {

bool onlyOwnerCanAccess(const QString &path)
{
#ifdef Q_OS_WIN
    ++qt_ntfs_permission_lookup;
#endif
    QFileInfo info(path);
    const bool exists = info.exists() && info.isFile();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const bool privateFile = exists && !(info.permissions() & others);
#ifdef Q_OS_WIN
    --qt_ntfs_permission_lookup;
#endif
    return privateFile;
}

} // namespace platform
