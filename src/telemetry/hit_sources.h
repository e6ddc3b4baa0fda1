#pragma once

#include <QtGlobal>
#include <functional>

namespace telemetry {

/// Where the analytics client takes the time, its random digits and the
/// connection state. The program uses the system's; tests give fixed ones.
struct HitSources {
    /// Seconds since 1970 of the local clock reading taken as universal time,
    /// as the service has always received its session and hit times.
    std::function<qint64()> unixTime;
    /// A whole number from 0 to bound - 1.
    std::function<int(int bound)> randomBelow;
    /// True when the machine can reach the internet (asked on the main thread).
    std::function<bool()> isOnline;

    static HitSources fromSystem();
};

} // namespace telemetry
