/*
 * Turns a description and a fatal flag into an error hit; both values travel as event parameters,
 * and the command's own list stays empty.
 */
#include "ga_exception.h"

namespace telemetry {

TGoogleAnalyticsException &TGoogleAnalyticsException::Description(const QString &value)
{
    m_description = value;
    return *this;
}

TGoogleAnalyticsException &TGoogleAnalyticsException::isFatal(bool value)
{
    m_isFatal = value;
    return *this;
}

void TGoogleAnalyticsException::Execute()
{
    HitParams eventParams;
    eventParams.set(QStringLiteral("description"), m_description);
    eventParams.set(QStringLiteral("fatal"), m_isFatal ? QStringLiteral("-1") : QStringLiteral("0"));
    sendHit(QStringLiteral("error"), {}, eventParams);
}

} // namespace telemetry
