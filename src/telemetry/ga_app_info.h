#pragma once

#include <QString>

namespace telemetry {

class HitParams;

/// Name and version of the application carried by every hit (`TGoogleAppInfo`).
/// Only name and version are sent; the other fields are kept for callers.
class TGoogleAppInfo {
public:
    QString AppName() const { return m_appName; }
    TGoogleAppInfo &AppName(const QString &value);
    QString AppVersion() const { return m_appVersion; }
    TGoogleAppInfo &AppVersion(const QString &value);
    QString AppID() const { return m_appId; }
    TGoogleAppInfo &AppID(const QString &value);
    QString AppInstalerID() const { return m_appInstalerId; }
    TGoogleAppInfo &AppInstalerID(const QString &value);
    QString AppLicense() const { return m_appLicense; }
    TGoogleAppInfo &AppLicense(const QString &value);
    QString AppEdition() const { return m_appEdition; }
    TGoogleAppInfo &AppEdition(const QString &value);

    /// Sets `an` to name + " " + version.
    void PrepareParams(HitParams &params) const;

private:
    QString m_appName, m_appVersion, m_appId, m_appInstalerId, m_appEdition, m_appLicense;
};

} // namespace telemetry
