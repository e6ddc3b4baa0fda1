#pragma once

#include "device_info.h"
#include "hit_sources.h"

#include <QString>
#include <memory>

namespace telemetry {

class TGoogleAnalytics;

/// Name under which the application reports itself.
inline const QString kAnalyticsAppName = QStringLiteral("KALDE2023");

/// The one analytics client of the program (`Analytics`): made on the first
/// call from section `analytics` of the VORN.INI in use, labelled with the
/// application's name and version on every call. Off, silently, when that
/// section names no collection origin or measurement id.
TGoogleAnalytics &Analytics();

/// A client for the INI at `iniPath`, labelled with the application's name
/// and version; the location falls back on the client record of `dm`.
std::unique_ptr<TGoogleAnalytics> createAnalytics(const QString &iniPath, HitSources sources, DeviceInfo device);

/// Puts `client` in place of the shared client (null: made again on the next
/// Analytics call). The one replaced is shut down without waiting.
void setAnalytics(std::unique_ptr<TGoogleAnalytics> client);

/// At the end of the program: waits up to `waitMs` for hits on their way,
/// then gives them up. Nothing is sent afterwards.
void shutdownAnalytics(int waitMs = 500);

/// The program's version "a.b.c.d"; with a name that is not blank,
/// name + " (" + version + ")".
QString GetBuildInfo(const QString &name);

} // namespace telemetry
