#pragma once

#include <QString>

namespace telemetry {

/// What a hit tells about the machine: operating system and screen.
struct DeviceInfo {
    QString platform;         ///< operating system's name (`uap`), e.g. Windows, Linux
    QString platformVersion;  ///< its build or version number (`uapv`)
    QString screenResolution; ///< width + "x" + height in pixels (`sr`)
    QString screenDepth;      ///< bits per pixel + "-bits" (`sd`)

    /// Read from the running system and the primary screen (main thread).
    static DeviceInfo fromSystem();
};

} // namespace telemetry
