#pragma once

#include "ga_command.h"

namespace telemetry {

/// A page view hit (`TGoogleAnalyticsPageView`): `dl` = page, `dt` = title.
/// The document host name is kept but not sent.
class TGoogleAnalyticsPageView : public TGoogleAnalyticsCommand {
public:
    explicit TGoogleAnalyticsPageView(TGoogleAnalytics *parent,
                                      QString eventName = QStringLiteral("page_view"))
        : TGoogleAnalyticsCommand(parent), m_eventName(std::move(eventName))
    {
    }

    QString DocumentHostName() const { return m_hostName; }
    TGoogleAnalyticsPageView &DocumentHostName(const QString &value);
    QString Page() const { return m_page; }
    TGoogleAnalyticsPageView &Page(const QString &value);
    QString Title() const { return m_title; }
    TGoogleAnalyticsPageView &Title(const QString &value);

    void Execute() override;

private:
    QString m_eventName;
    QString m_hostName, m_page, m_title;
};

/// A first-visit hit (`TGoogleAnalyticsFirstVisit`): a page view by another name.
class TGoogleAnalyticsFirstVisit : public TGoogleAnalyticsPageView {
public:
    explicit TGoogleAnalyticsFirstVisit(TGoogleAnalytics *parent)
        : TGoogleAnalyticsPageView(parent, QStringLiteral("first_visit"))
    {
    }
};

} // namespace telemetry
