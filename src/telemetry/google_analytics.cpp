/*
 * Turns reported actions into hits for the collection address. An operation such as Event first
 * asks willSend, then has the factory build a command, which run executes before it stamps the
 * time of the last action. PrepareParams fills in the parameters common to hits from the settings,
 * the device and the application info; SendRequest adds the event parameters, encodes the address,
 * sets the headers and passes the request to a HitSender made on first use. The segment counter
 * and the last action time carry over from one hit to the next, and shutdown closes the path for
 * good.
 */
#include "google_analytics.h"

#include "ga_app_info.h"
#include "ga_event.h"
#include "ga_exception.h"
#include "ga_factory.h"
#include "ga_invoker.h"
#include "ga_page_view.h"
#include "ga_screen_view.h"
#include "hit_address.h"
#include "hit_sender.h"

#include <QDateTime>
#include <QUrl>

namespace telemetry {
namespace {

const QString kCollectPath = QStringLiteral("/g/collect");

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

} // namespace

// The sources' unixTime and randomBelow must be callable already, since both are called here
// without a test. An empty isOnline is allowed and makes willSend answer false.
TGoogleAnalytics::TGoogleAnalytics(AnalyticsSettings settings, HitSources sources, DeviceInfo device, int timeoutMs)
    : m_settings(std::move(settings)), m_sources(std::move(sources)), m_device(std::move(device)),
      m_timeoutMs(timeoutMs), m_appInfo(TGoogleAnalyticsFactory::AppInfo())
{
    // Ten digits (the first 1 to 7, the others 0 to 8), "." and the time the
    // session started: a new client id for every run.
    m_startSession = now();
    // If every random draw is 0 and the session starts at second 5000, the id is
    // "1000000000.5000": the first digit is never 0, so the number keeps its ten digits.
    QString digits;
    digits.append(QChar(u'1' + m_sources.randomBelow(7)));
    for (int i = 0; i < 9; ++i)
        digits.append(QChar(u'0' + m_sources.randomBelow(9)));
    m_clientId = digits + QLatin1Char('.') + QString::number(m_startSession);
}

// Hits still on their way are aborted without a wait. After an earlier shutdown this does nothing
// more, because a stopped sender returns at once.
TGoogleAnalytics::~TGoogleAnalytics() { shutdown(0); }

TGoogleAnalytics &TGoogleAnalytics::GooglePropertyID(const QString &value)
{
    // Blanks around the id are cut, so an id made of blanks alone becomes empty.
    m_settings.measurementId = value.trimmed();
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::ClienteID(const QString &value)
{
    m_clientId = value;
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::UserID(const QString &value)
{
    m_userId = value;
    return *this;
}

QString TGoogleAnalytics::URL() const { return m_settings.origin + kCollectPath; }

bool TGoogleAnalytics::enabled() const { return !m_shutDown && m_settings.enabled(); }

// Blanks around the name are ignored but letter case counts: " MASTER " matches, "master" does
// not.
bool TGoogleAnalytics::isMaster() const { return m_userId.trimmed() == QLatin1String("MASTER"); }

bool TGoogleAnalytics::willSend() const
{
    // An offline machine neither sends nor keeps hits for later.
    return enabled() && !isMaster() && m_sources.isOnline && m_sources.isOnline();
}

// Whole seconds from the injected clock, so two hits can easily carry the same time.
qint64 TGoogleAnalytics::now() const { return m_sources.unixTime(); }

void TGoogleAnalytics::run(const std::shared_ptr<ICommand> &command)
{
    // The time is stamped after Execute, so while the command runs m_lastAction still holds the
    // previous action's time, which PrepareParams needs for `_ss`.
    TGoogleAnalyticsInvoker().Add(command).Execute();
    m_lastAction = now();
}

TGoogleAnalytics &TGoogleAnalytics::Event(const QString &action, const HitParams &params)
{
    if (willSend())
        run(TGoogleAnalyticsFactory::Event(this)->Action(action).EventParams(params).Send());
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::Exception(const QString &description, bool isFatal)
{
    if (willSend())
        run(TGoogleAnalyticsFactory::Exception(this)->Description(description).isFatal(isFatal).Send());
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::ScreenView(const QString &screenName)
{
    if (willSend())
        run(TGoogleAnalyticsFactory::ScreeView(this)->ScreenName(screenName).Send());
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::PageView(const QString &page, const QString &title)
{
    if (willSend())
        run(TGoogleAnalyticsFactory::PageView(this)->Page(page).Title(title).Send());
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::FirstVisit(const QString &page, const QString &title)
{
    if (willSend())
        run(TGoogleAnalyticsFactory::FirstVisit(this)->Page(page).Title(title).Send());
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::FormOpen(const QString &formName)
{
    if (willSend()) {
        // The factory's result is a pointer and the setters return references, hence "->" once and
        // "." afterwards.
        run(TGoogleAnalyticsFactory::PageView(this)
                ->DocumentHostName(m_appInfo->AppName())
                .Page(formName)
                .Title(QString())
                .Send());
    }
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::StartSession(const QString &page, const QString &title)
{
    // Fields that are empty, such as the login before UserID is set, are left out by
    // HitParams::set.
    HitParams params;
    params.set(QStringLiteral("user_city"), m_settings.city);
    params.set(QStringLiteral("user_region"), m_settings.region);
    params.set(QStringLiteral("user_country"), m_settings.country);
    params.set(QStringLiteral("app_version"), m_appInfo->AppVersion());
    params.set(QStringLiteral("user_login"), m_userId);
    Event(QStringLiteral("session_start"), params);
    // The first visit follows "session_start", so the session is announced before any page in it.
    if (m_settings.firstOpen) {
        FirstVisit(page, title);
        // Cleared in this client's own copy of the settings, so a second StartSession reports no
        // further first visit.
        m_settings.firstOpen = false;
    }
    return *this;
}

TGoogleAnalytics &TGoogleAnalytics::EndSession()
{
    Event(QStringLiteral("session_end"));
    // This must come after Event, whose run would otherwise stamp the current time over it. With 0
    // here, the next hit gets `_ss` = 1 for any clock reading above 0.
    m_lastAction = 0;
    return *this;
}

void TGoogleAnalytics::PrepareParams(HitParams &params)
{
    // The number is taken once per call, so the first hit prepared gets 1 and the next 2. The
    // increment is atomic, so no two calls share a number.
    const qint64 seg = ++m_seguiment;
    params.set(QStringLiteral("v"), QStringLiteral("2"));
    params.set(QStringLiteral("tid"), m_settings.measurementId);
    params.set(QStringLiteral("cid"), m_clientId);
    params.set(QStringLiteral("uid"), m_userId);
    params.set(QStringLiteral("ul"), QStringLiteral("pt-br"));
    params.set(QStringLiteral("sr"), m_device.screenResolution);
    params.set(QStringLiteral("uap"), m_device.platform);
    params.set(QStringLiteral("uapv"), m_device.platformVersion);
    m_appInfo->PrepareParams(params);
    params.set(QStringLiteral("ds"), QStringLiteral("app"));
    // Both commas are there even when a part is empty: city "Natal", no region and country "BR"
    // give "Natal,,BR".
    params.set(QStringLiteral("geoid"),
               m_settings.city + QLatin1Char(',') + m_settings.region + QLatin1Char(',') + m_settings.country);
    params.set(QStringLiteral("de"), QStringLiteral("UTF-8"));
    params.set(QStringLiteral("sd"), m_device.screenDepth);
    params.set(QStringLiteral("gtm"), QStringLiteral("2oeb90"));
    params.set(QStringLiteral("uaw"), QStringLiteral("0"));
    params.set(QStringLiteral("_s"), QStringLiteral("1"));
    params.set(QStringLiteral("sid"), QString::number(m_startSession));
    params.set(QStringLiteral("sct"), QStringLiteral("1"));
    params.set(QStringLiteral("seg"), QString::number(seg));
    params.set(QStringLiteral("_ee"), QStringLiteral("1"));
    // With the last action at second 100, a hit prepared at 100 gets "0" and one at 101 gets "1".
    params.set(QStringLiteral("_ss"), now() > m_lastAction ? QStringLiteral("1") : QStringLiteral("0"));
}

// The common parameters arrive by value, so the event parameters are added to a copy and the
// caller's set stays as it was. The state of the client is tested again because this method is
// public and can be reached without willSend; the connection is not asked about here.
void TGoogleAnalytics::SendRequest(HitParams params, const HitParams &eventParams)
{
    if (!enabled() || isMaster())
        return;
    // The prefix keeps event parameters apart from the common ones: an event parameter "v" becomes
    // "ep.v" and cannot replace the protocol's own "v".
    for (const HitParams::Item &item : eventParams.items())
        params.set(QStringLiteral("ep.") + item.first, item.second);

    // The address is put together as plain text and encoded once as a whole; encoding a part
    // beforehand would turn its "%" into "%25".
    QString address = URL();
    if (!params.isEmpty())
        address += QLatin1Char('?') + params.joined();

    HitRequest request;
    request.address = encodeHitAddress(address);
    const auto header = [&request](const char *name, const QString &value) {
        request.headers.append({QByteArray(name), value.toUtf8()});
    };
    // Just the host, without the scheme or a port.
    header("authority", QUrl(m_settings.origin).host());
    header("accept", QStringLiteral("*/*"));
    header("accept-language", QStringLiteral("pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"));
    header("content-length", QStringLiteral("0"));
    // For application "App" and version "1.2" the value is "App";v="1.2", quotes included.
    header("sec-ch-ua", quoted(m_appInfo->AppName()) + QStringLiteral(";v=") + quoted(m_appInfo->AppVersion()));
    header("sec-ch-ua-mobile", QStringLiteral("?0"));
    header("sec-ch-ua-platform", quoted(m_device.platform));
    header("sec-fetch-mode", QStringLiteral("no-cors"));
    header("sec-fetch-site", QStringLiteral("cross-site"));

    // A client that never sends a hit never starts a thread. After shutdown the test at the top
    // returns first, so no new sender is made.
    if (!m_sender)
        m_sender = std::make_unique<HitSender>(m_timeoutMs);
    m_sender->send(request);
}

// Zero until the first hit has created the sender.
int TGoogleAnalytics::hitsInFlight() const { return m_sender ? m_sender->inFlight() : 0; }

void TGoogleAnalytics::shutdown(int waitMs)
{
    // The flag is set before the wait, so a call that comes later already finds the client
    // disabled. The sender object is kept, which lets hitsInFlight go on answering.
    m_shutDown = true;
    if (m_sender)
        m_sender->stop(waitMs);
}

} // namespace telemetry
