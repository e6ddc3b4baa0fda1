/*
 * Creates hit commands bound to the client passed in, which must outlive their execution. Commands
 * are made as shared pointers because Send relies on shared_from_this, which throws for an object
 * that no shared pointer owns.
 */
#include "ga_factory.h"

#include "ga_app_info.h"
#include "ga_event.h"
#include "ga_exception.h"
#include "ga_page_view.h"
#include "ga_screen_view.h"
#include "google_analytics.h"

namespace telemetry {

std::unique_ptr<TGoogleAppInfo> TGoogleAnalyticsFactory::AppInfo() { return std::make_unique<TGoogleAppInfo>(); }

std::shared_ptr<TGoogleAnalyticsScreenView> TGoogleAnalyticsFactory::ScreeView(TGoogleAnalytics *parent)
{
    // The application name is read from the parent at this moment, so the client should be
    // labelled before the command is made.
    return std::make_shared<TGoogleAnalyticsScreenView>(parent, parent->AppInfo().AppName());
}

std::shared_ptr<TGoogleAnalyticsPageView> TGoogleAnalyticsFactory::PageView(TGoogleAnalytics *parent)
{
    return std::make_shared<TGoogleAnalyticsPageView>(parent);
}

std::shared_ptr<TGoogleAnalyticsFirstVisit> TGoogleAnalyticsFactory::FirstVisit(TGoogleAnalytics *parent)
{
    return std::make_shared<TGoogleAnalyticsFirstVisit>(parent);
}

std::shared_ptr<TGoogleAnalyticsEvent> TGoogleAnalyticsFactory::Event(TGoogleAnalytics *parent)
{
    return std::make_shared<TGoogleAnalyticsEvent>(parent);
}

std::shared_ptr<TGoogleAnalyticsException> TGoogleAnalyticsFactory::Exception(TGoogleAnalytics *parent)
{
    return std::make_shared<TGoogleAnalyticsException>(parent);
}

} // namespace telemetry
