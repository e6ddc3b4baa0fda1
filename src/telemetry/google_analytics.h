#pragma once

#include "analytics_settings.h"
#include "device_info.h"
#include "hit_params.h"
#include "hit_sources.h"

#include <QString>
#include <atomic>
#include <memory>

namespace telemetry {

class HitSender;
class ICommand;
class TGoogleAppInfo;

/// The analytics client (`TGoogleAnalytics`): the identity of this run, one
/// operation per kind of hit, and the building and sending of hits to the
/// collection origin + "/g/collect".
///
/// Hits are built on the caller's thread (the main thread), each from a
/// fixed copy of the client's state with its own `seg` number, and sent from
/// the sender's thread. Nothing is sent, queued or reported when telemetry
/// is off (no origin or measurement id), the machine is offline, the user is
/// "MASTER", or the client has been shut down.
class TGoogleAnalytics {
public:
    static constexpr int kDefaultTimeoutMs = 10000;
    static constexpr int kShutdownWaitMs = 500;

    TGoogleAnalytics(AnalyticsSettings settings, HitSources sources, DeviceInfo device,
                     int timeoutMs = kDefaultTimeoutMs);
    /// Shuts down (see shutdown) when that has not been done.
    ~TGoogleAnalytics();
    TGoogleAnalytics(const TGoogleAnalytics &) = delete;
    TGoogleAnalytics &operator=(const TGoogleAnalytics &) = delete;

    QString GooglePropertyID() const { return m_settings.measurementId; }
    TGoogleAnalytics &GooglePropertyID(const QString &value);
    QString ClienteID() const { return m_clientId; }
    TGoogleAnalytics &ClienteID(const QString &value);
    QString UserID() const { return m_userId; }
    TGoogleAnalytics &UserID(const QString &value);
    QString SystemPlatform() const { return m_device.platform; }
    QString ScreenResolution() const { return m_device.screenResolution; }
    /// Collection address: the origin + "/g/collect".
    QString URL() const;
    TGoogleAppInfo &AppInfo() { return *m_appInfo; }
    bool FirstOpen() const { return m_settings.firstOpen; }

    TGoogleAnalytics &Event(const QString &action, const HitParams &params = {});
    TGoogleAnalytics &Exception(const QString &description, bool isFatal);
    TGoogleAnalytics &ScreenView(const QString &screenName);
    TGoogleAnalytics &PageView(const QString &page, const QString &title);
    TGoogleAnalytics &FirstVisit(const QString &page, const QString &title);
    /// A page view of a window: the window's name as page, the application's
    /// name as document host, no title.
    TGoogleAnalytics &FormOpen(const QString &formName);
    /// "session_start" with the location, version and login; then, on the
    /// first run on this INI, a first visit.
    TGoogleAnalytics &StartSession(const QString &page, const QString &title);
    TGoogleAnalytics &EndSession();

    /// The common parameters of a hit, with the next `seg` number.
    void PrepareParams(HitParams &params);
    /// Adds the event parameters as "ep." + name and hands the hit to the
    /// sending thread.
    void SendRequest(HitParams params, const HitParams &eventParams);

    /// An origin and a measurement id are set and the client is not shut down.
    bool enabled() const;
    /// Hits handed to the sending thread and not finished yet.
    int hitsInFlight() const;
    /// Waits up to `waitMs` for hits on their way, aborts the rest; the
    /// client sends nothing afterwards.
    void shutdown(int waitMs = kShutdownWaitMs);

private:
    /// Every hit operation asks this first.
    bool willSend() const;
    bool isMaster() const;
    void run(const std::shared_ptr<ICommand> &command);
    qint64 now() const;

    AnalyticsSettings m_settings;
    HitSources m_sources;
    DeviceInfo m_device;
    const int m_timeoutMs;
    QString m_clientId;
    QString m_userId;
    qint64 m_startSession = 0;
    qint64 m_lastAction = 0;
    std::atomic<qint64> m_seguiment{0};
    std::unique_ptr<TGoogleAppInfo> m_appInfo;
    std::unique_ptr<HitSender> m_sender;
    bool m_shutDown = false;
};

} // namespace telemetry
