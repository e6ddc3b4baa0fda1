/*
 * Collects an action and its parameters through chainable setters; Execute sends the action as the
 * event name, with no parameters of the command's own.
 */
#include "ga_event.h"

namespace telemetry {

TGoogleAnalyticsEvent &TGoogleAnalyticsEvent::Action(const QString &value)
{
    m_action = value;
    return *this;
}

TGoogleAnalyticsEvent &TGoogleAnalyticsEvent::EventParams(const HitParams &params)
{
    m_params = params;
    return *this;
}

TGoogleAnalyticsEvent &TGoogleAnalyticsEvent::EventParam(const QString &name, const QString &value)
{
    m_params.set(name, value);
    return *this;
}

void TGoogleAnalyticsEvent::Execute() { sendHit(m_action, {}, m_params); }

} // namespace telemetry
