#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace telemetry {

/// Section `analytics` of the VORN.INI in use.
///
/// `endereco`: origin of the collection service ("https://host[:port]");
/// `tid`: measurement id. Neither has a value of its own: without both,
/// telemetry is off and the section is left as it is.
/// `cidade`, `estado`, `pais`, `first_open`: the location sent with every hit
/// and whether this is the first run on this INI; filled when missing.
struct AnalyticsSettings {
    QString origin;
    QString measurementId;
    QString city;
    QString region;
    QString country;
    bool firstOpen = false;

    /// Both an acceptable origin and a measurement id are set.
    bool enabled() const;
};

/// City and state of the client record.
struct ClientLocation {
    QString city;
    QString state;
};

/// Reads the settings from `iniPath`. With telemetry on, a missing `cidade`
/// or `estado` is written from `clientLocation` (left missing and empty when
/// there is no client record yet), a missing `pais` as "Brasil" and a missing
/// `first_open` as "N" (that run counting as the first). Never throws; a file
/// that cannot be written only loses the filling.
AnalyticsSettings loadAnalyticsSettings(const QString &iniPath,
                                        const std::function<std::optional<ClientLocation>()> &clientLocation);

/// True for an https origin, or an http one on this machine (the loopback),
/// with a host and nothing after it but an optional "/".
bool collectionOriginValid(const QString &origin);

} // namespace telemetry
