/*
 * Sends the application and screen names as event parameters of a "screen_view" hit; a name left
 * empty drops out, because HitParams::set keeps no empty value.
 */
#include "ga_screen_view.h"

namespace telemetry {

TGoogleAnalyticsScreenView &TGoogleAnalyticsScreenView::ScreenName(const QString &value)
{
    m_screenName = value;
    return *this;
}

void TGoogleAnalyticsScreenView::Execute()
{
    HitParams eventParams;
    eventParams.set(QStringLiteral("app_name"), m_appName);
    eventParams.set(QStringLiteral("screen_name"), m_screenName);
    sendHit(QStringLiteral("screen_view"), {}, eventParams);
}

} // namespace telemetry
