/*
 * Declares static makers for the application info and the hit commands, so the class keeps no
 * state. The info has a single owner, while commands are shared between caller and invoker.
 */
#pragma once

#include <memory>

namespace telemetry {

// Forward declarations suffice for these signatures; code that uses a returned object includes its
// own header.
class TGoogleAnalytics;
class TGoogleAppInfo;
class TGoogleAnalyticsEvent;
class TGoogleAnalyticsException;
class TGoogleAnalyticsFirstVisit;
class TGoogleAnalyticsPageView;
class TGoogleAnalyticsScreenView;

/// Makes the hit commands of a client (`TGoogleAnalyticsFactory`).
class TGoogleAnalyticsFactory {
public:
    static std::unique_ptr<TGoogleAppInfo> AppInfo();
    static std::shared_ptr<TGoogleAnalyticsScreenView> ScreeView(TGoogleAnalytics *parent);
    static std::shared_ptr<TGoogleAnalyticsPageView> PageView(TGoogleAnalytics *parent);
    static std::shared_ptr<TGoogleAnalyticsFirstVisit> FirstVisit(TGoogleAnalytics *parent);
    static std::shared_ptr<TGoogleAnalyticsEvent> Event(TGoogleAnalytics *parent);
    static std::shared_ptr<TGoogleAnalyticsException> Exception(TGoogleAnalytics *parent);
};

} // namespace telemetry
