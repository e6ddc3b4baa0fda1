/*
 * Describes the machine for telemetry from what Qt reports about the system and the primary
 * screen. fromSystem combines the two helpers' name and version with the screen's size and depth.
 */
#include "device_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>

namespace telemetry {
namespace {

QString systemName()
{
    const QString kernel = QSysInfo::kernelType();
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("Windows");
    if (QSysInfo::productType() == QLatin1String("macos"))
        return QStringLiteral("macOS");
    if (kernel == QLatin1String("linux"))
        return QStringLiteral("Linux");
    return QSysInfo::productType();
}

QString systemVersion()
{
    // Windows names its build as the third part of the kernel version
    // ("10.0.19045"); elsewhere the product's own version says more.
    if (QSysInfo::kernelType() == QLatin1String("winnt")) {
        const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
        // A kernel version with fewer than three parts falls through to the product version.
        if (parts.size() >= 3)
            return parts.at(2);
    }
    // Qt answers "unknown" when it cannot tell the product version; the kernel version then stands
    // in.
    const QString product = QSysInfo::productVersion();
    return product == QLatin1String("unknown") ? QSysInfo::kernelVersion() : product;
}

} // namespace

DeviceInfo DeviceInfo::fromSystem()
{
    DeviceInfo info;
    info.platform = systemName();
    info.platformVersion = systemVersion();
    // With no primary screen, both screen fields stay empty.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Qt geometry is in device-independent pixels, so the ratio turns it into physical ones:
        // 1536x864 at 1.25 gives 1920x1080.
        const QSize size = screen->geometry().size() * screen->devicePixelRatio();
        info.screenResolution = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        info.screenDepth = QStringLiteral("%1-bits").arg(screen->depth());
    }
    return info;
}

} // namespace telemetry
