/*
 * Assembles a hit from the parent's common parameters, the event name and the command's own pairs,
 * in that order, so later values replace earlier ones.
 */
#include "ga_command.h"

#include "google_analytics.h"

namespace telemetry {

void TGoogleAnalyticsCommand::sendHit(const QString &eventName, const HitParams &own, const HitParams &eventParams)
{
    HitParams params;
    m_parent->PrepareParams(params);
    params.set(QStringLiteral("en"), eventName);
    for (const HitParams::Item &item : own.items())
        params.set(item.first, item.second);
    m_parent->SendRequest(params, eventParams);
}

} // namespace telemetry
