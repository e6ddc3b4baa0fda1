#pragma once

#include "ga_command.h"

namespace telemetry {

/// A screen view hit (`TGoogleAnalyticsScreenView`): event parameters
/// `app_name` (the application's name) and `screen_name`.
class TGoogleAnalyticsScreenView : public TGoogleAnalyticsCommand {
public:
    TGoogleAnalyticsScreenView(TGoogleAnalytics *parent, QString appName)
        : TGoogleAnalyticsCommand(parent), m_appName(std::move(appName))
    {
    }

    QString ScreenName() const { return m_screenName; }
    TGoogleAnalyticsScreenView &ScreenName(const QString &value);

    void Execute() override;

private:
    QString m_appName;
    QString m_screenName;
};

} // namespace telemetry
