/*
 * Provides the system's clock, random numbers and connection state as the three functions of a
 * HitSources. The connection state comes from Qt's reachability backend where it has an answer,
 * and otherwise from a look at the network interfaces.
 */
#include "hit_sources.h"

#include <QDateTime>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QRandomGenerator>

namespace telemetry {
namespace {

qint64 localClockAsUtc()
{
    // The local date and time are relabelled as UTC, not converted. At noon in a UTC-3 zone the
    // result is the second count of 12:00 UTC, 10800 less than the true one.
    const QDateTime now = QDateTime::currentDateTime();
    return QDateTime(now.date(), now.time(), Qt::UTC).toSecsSinceEpoch();
}

// Without the system's word on reachability, any running interface other
// than the loopback with an address counts as a way out.
bool hasNetworkInterface()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        if (!interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

bool systemIsOnline()
{
    // The backend is loaded on the first call and the outcome kept for later ones.
    static const bool backendLoaded = QNetworkInformation::loadDefaultBackend();
    if (backendLoaded) {
        if (const QNetworkInformation *information = QNetworkInformation::instance()) {
            const auto reachability = information->reachability();
            // A known state other than Online, such as reaching the local network only, counts as
            // offline; an unknown one falls through to the interfaces.
            if (reachability != QNetworkInformation::Reachability::Unknown)
                return reachability == QNetworkInformation::Reachability::Online;
        }
    }
    return hasNetworkInterface();
}

} // namespace

HitSources HitSources::fromSystem()
{
    HitSources sources;
    sources.unixTime = localClockAsUtc;
    // The upper bound is exclusive, so 7 gives 0 to 6.
    sources.randomBelow = [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
    sources.isOnline = systemIsOnline;
    return sources;
}

} // namespace telemetry
