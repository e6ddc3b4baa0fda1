#include "time_zone.h"

#include <QFileInfo>
#include <QtGlobal>
#include <ctime>

namespace platform {

void fixLocalTimeZone()
{
#if defined(__GLIBC__)
    // ":/etc/localtime" is glibc's own default, so local time is the same;
    // only the check of the file on every conversion goes away.
    static const char kZoneFile[] = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QLatin1String(kZoneFile)))
        return;
    qputenv("TZ", QByteArray(":") + kZoneFile);
    tzset();
#endif
}

} // namespace platform
