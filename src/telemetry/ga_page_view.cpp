/*
 * Holds a page's details through chainable setters and, on Execute, sends the page as "dl" and the
 * title as "dt" among the command's own parameters, with no event parameters.
 */
#include "ga_page_view.h"

namespace telemetry {

TGoogleAnalyticsPageView &TGoogleAnalyticsPageView::DocumentHostName(const QString &value)
{
    m_hostName = value;
    return *this;
}

TGoogleAnalyticsPageView &TGoogleAnalyticsPageView::Page(const QString &value)
{
    m_page = value;
    return *this;
}

TGoogleAnalyticsPageView &TGoogleAnalyticsPageView::Title(const QString &value)
{
    m_title = value;
    return *this;
}

void TGoogleAnalyticsPageView::Execute()
{
    HitParams own;
    own.set(QStringLiteral("dl"), m_page);
    own.set(QStringLiteral("dt"), m_title);
    sendHit(m_eventName, own, {});
}

} // namespace telemetry
