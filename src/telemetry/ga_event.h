#pragma once

#include "ga_command.h"

namespace telemetry {

/// An event hit (`TGoogleAnalyticsEvent`): `en` = the action, each parameter
/// as "ep." + name.
class TGoogleAnalyticsEvent : public TGoogleAnalyticsCommand {
public:
    using TGoogleAnalyticsCommand::TGoogleAnalyticsCommand;

    QString Action() const { return m_action; }
    TGoogleAnalyticsEvent &Action(const QString &value);
    const HitParams &EventParams() const { return m_params; }
    /// Replaces the whole list.
    TGoogleAnalyticsEvent &EventParams(const HitParams &params);
    /// Adds (or replaces) one pair.
    TGoogleAnalyticsEvent &EventParam(const QString &name, const QString &value);

    void Execute() override;

private:
    QString m_action;
    HitParams m_params;
};

} // namespace telemetry
