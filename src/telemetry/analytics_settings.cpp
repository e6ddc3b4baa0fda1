/*
 * Reads the analytics section of an INI file and decides whether telemetry is on. The origin and
 * measurement id are read first; if either is unacceptable, loading ends there. Otherwise location
 * and first-run keys are read, missing ones get values where known, and the file is saved once at
 * the end.
 */
#include "analytics_settings.h"

#include "ini_file.h"

#include <QHostAddress>
#include <QUrl>

namespace telemetry {
namespace {

const QString kSection = QStringLiteral("analytics");

QString withoutTrailingSlash(QString origin)
{
    while (origin.endsWith(QLatin1Char('/')))
        origin.chop(1);
    return origin;
}

bool isLoopback(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool collectionOriginValid(const QString &origin)
{
    const QUrl url(origin, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return false;
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return false;
    const QString scheme = url.scheme().toLower();
    // Hits leave the machine only encrypted; plain http is for a collector here.
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

bool AnalyticsSettings::enabled() const
{
    return !measurementId.trimmed().isEmpty() && collectionOriginValid(origin);
}

AnalyticsSettings loadAnalyticsSettings(const QString &iniPath,
                                        const std::function<std::optional<ClientLocation>()> &clientLocation)
{
    platform::IniFile ini(iniPath);
    AnalyticsSettings settings;
    settings.origin = withoutTrailingSlash(ini.readString(kSection, QStringLiteral("endereco")));
    settings.measurementId = ini.readString(kSection, QStringLiteral("tid")).trimmed();
    // This return must precede the filling below, so that a section with telemetry off is never
    // written.
    if (!settings.enabled())
        return settings;

    bool changed = false;
    // A key that exists wins even when its value is empty. A missing key takes the fallback, and
    // if that has none the result is empty and nothing is written.
    const auto fill = [&](const QString &key, const std::function<std::optional<QString>()> &fallback) {
        if (ini.valueExists(kSection, key))
            return ini.readString(kSection, key);
        const std::optional<QString> value = fallback();
        if (!value)
            return QString();
        ini.setString(kSection, key, *value);
        changed = true;
        return *value;
    };

    std::optional<ClientLocation> location;
    bool locationAsked = false;
    const auto askLocation = [&]() -> const std::optional<ClientLocation> & {
        // City and state share one lookup. The flag is set before the call, so a lookup that
        // throws counts as no location and is not repeated for the second key.
        if (!locationAsked) {
            locationAsked = true;
            try {
                location = clientLocation ? clientLocation() : std::nullopt;
            } catch (...) {
                location.reset();
            }
        }
        return location;
    };

    settings.city = fill(QStringLiteral("cidade"), [&]() -> std::optional<QString> {
        const auto &known = askLocation();
        return known ? std::optional<QString>(known->city) : std::nullopt;
    });
    settings.region = fill(QStringLiteral("estado"), [&]() -> std::optional<QString> {
        const auto &known = askLocation();
        return known ? std::optional<QString>(known->state) : std::nullopt;
    });
    settings.country = fill(QStringLiteral("pais"), [] { return std::optional<QString>(QStringLiteral("Brasil")); });

    const QString firstOpenKey = QStringLiteral("first_open");
    if (ini.valueExists(kSection, firstOpenKey)) {
        // Only an exact "S" counts as a first run; "s", "N" or an empty value does not.
        settings.firstOpen = ini.readString(kSection, firstOpenKey) == QLatin1String("S");
    } else {
        // This run reports true while "N" goes to the file, so once saved, the next start reads
        // false.
        settings.firstOpen = true;
        ini.setString(kSection, firstOpenKey, QStringLiteral("N"));
        changed = true;
    }

    // The filled keys only spare the next start a lookup: a file that cannot
    // be written stays as it was (the write is all or nothing) and telemetry
    // is no concern of the user's, so a failure here is not reported.
    if (changed)
        ini.save();
    return settings;
}

} // namespace telemetry
