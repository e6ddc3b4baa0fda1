/*
 * Owns the one analytics client the program shares, held in g_client. Analytics builds it on first
 * use, setAnalytics swaps it, and both first register a Qt post routine that shuts it down.
 * createAnalytics only builds and labels a client and leaves the shared one alone.
 */
#include "analytics.h"

#include "build_info.h"
#include "cad_cli.h"
#include "data_modules.h"
#include "ga_app_info.h"
#include "google_analytics.h"
#include "ini_paths.h"

#include <QCoreApplication>

namespace telemetry {
namespace {

std::unique_ptr<TGoogleAnalytics> g_client;

std::optional<ClientLocation> clientRecordLocation()
{
    const shell::Tdm *module = shell::dm();
    // Without a record the answer is nullopt, not two empty strings, so the INI keys stay missing
    // and a later start can still fill them.
    if (!module || !module->cadCli())
        return std::nullopt;
    return ClientLocation{module->cadCli()->CIDADE(), module->cadCli()->Estado()};
}

void shutdownAtExit() { shutdownAnalytics(TGoogleAnalytics::kShutdownWaitMs); }

// The sending thread must be gone before the application object is.
void stopSendingAtExit()
{
    // The static initializer runs once, so the routine is registered a single time however often a
    // client is set.
    static const bool added = [] {
        qAddPostRoutine(shutdownAtExit);
        return true;
    }();
    Q_UNUSED(added);
}

} // namespace

std::unique_ptr<TGoogleAnalytics> createAnalytics(const QString &iniPath, HitSources sources, DeviceInfo device)
{
    auto client = std::make_unique<TGoogleAnalytics>(loadAnalyticsSettings(iniPath, clientRecordLocation),
                                                     std::move(sources), std::move(device));
    client->AppInfo().AppName(kAnalyticsAppName).AppVersion(GetBuildInfo(QString()));
    return client;
}

TGoogleAnalytics &Analytics()
{
    if (!g_client) {
        stopSendingAtExit();
        try {
            g_client = createAnalytics(shell::iniEmUso(QStringLiteral("VORN.INI")), HitSources::fromSystem(),
                                       DeviceInfo::fromSystem());
        } catch (...) {
            // Telemetry that cannot start stays off; the user never hears of it.
            g_client = std::make_unique<TGoogleAnalytics>(AnalyticsSettings(), HitSources::fromSystem(), DeviceInfo());
        }
    }
    // Labelling here also covers the fallback client and one put in by setAnalytics.
    g_client->AppInfo().AppName(kAnalyticsAppName).AppVersion(GetBuildInfo(QString()));
    return *g_client;
}

void setAnalytics(std::unique_ptr<TGoogleAnalytics> client)
{
    stopSendingAtExit();
    g_client = std::move(client);
}

void shutdownAnalytics(int waitMs)
{
    // The client stays in g_client, so a later Analytics call returns this stopped one instead of
    // building another.
    if (g_client)
        g_client->shutdown(waitMs);
}

QString GetBuildInfo(const QString &name)
{
    const QString version = shell::GetBuildInfo();
    return name.trimmed().isEmpty() ? version : name + QStringLiteral(" (") + version + QLatin1Char(')');
}

} // namespace telemetry
