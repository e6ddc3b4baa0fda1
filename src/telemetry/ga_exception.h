#pragma once

#include "ga_command.h"

namespace telemetry {

/// An error hit (`TGoogleAnalyticsException`): `en` = "error" with the event
/// parameters `description` and `fatal` ("-1" when fatal, else "0").
class TGoogleAnalyticsException : public TGoogleAnalyticsCommand {
public:
    using TGoogleAnalyticsCommand::TGoogleAnalyticsCommand;

    QString Description() const { return m_description; }
    TGoogleAnalyticsException &Description(const QString &value);
    bool isFatal() const { return m_isFatal; }
    TGoogleAnalyticsException &isFatal(bool value);

    void Execute() override;

private:
    QString m_description;
    bool m_isFatal = false;
};

} // namespace telemetry
