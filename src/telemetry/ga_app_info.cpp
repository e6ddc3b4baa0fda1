/*
 * Stores the application's labels through setters that return the object, so calls can be chained,
 * and writes name and version into a hit when PrepareParams is called.
 */
#include "ga_app_info.h"

#include "hit_params.h"

namespace telemetry {

TGoogleAppInfo &TGoogleAppInfo::AppName(const QString &value)
{
    m_appName = value;
    return *this;
}

TGoogleAppInfo &TGoogleAppInfo::AppVersion(const QString &value)
{
    m_appVersion = value;
    return *this;
}

TGoogleAppInfo &TGoogleAppInfo::AppID(const QString &value)
{
    m_appId = value;
    return *this;
}

TGoogleAppInfo &TGoogleAppInfo::AppInstalerID(const QString &value)
{
    m_appInstalerId = value;
    return *this;
}

TGoogleAppInfo &TGoogleAppInfo::AppLicense(const QString &value)
{
    m_appLicense = value;
    return *this;
}

TGoogleAppInfo &TGoogleAppInfo::AppEdition(const QString &value)
{
    m_appEdition = value;
    return *this;
}

void TGoogleAppInfo::PrepareParams(HitParams &params) const
{
    params.set(QStringLiteral("an"), m_appName + QLatin1Char(' ') + m_appVersion);
}

} // namespace telemetry
