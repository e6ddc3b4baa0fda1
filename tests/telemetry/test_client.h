/*
 * Builds analytics clients whose output is fully predictable, so that tests can compare whole
 * request lines. Clock, random digits and connection state are read from plain fields through
 * callbacks, and a test can change them while a client is in use. The settings, device and
 * application name set here have to agree with the text in commonQuery.
 */
#pragma once

#include "analytics_settings.h"
#include "device_info.h"
#include "ga_app_info.h"
#include "google_analytics.h"
#include "hit_sources.h"

#include <memory>

/// Fixed inputs of a test client: a clock stopped at kNow, every random
/// digit the same, a connection the test switches, a known machine.
struct TestInputs {
    static constexpr qint64 kNow = 1700000000;

    qint64 now = kNow;
    int digit = 3;
    bool online = true;

    telemetry::HitSources sources()
    {
        telemetry::HitSources s;
        // The callbacks hold a pointer to this object and read its fields at each call, so it must
        // neither move nor be destroyed before the client.
        s.unixTime = [this] { return now; };
        // Stays below the bound as a real source would: digit 99 with a bound of 10 gives 9.
        s.randomBelow = [this](int bound) { return qMin(digit, bound - 1); };
        s.isOnline = [this] { return online; };
        return s;
    }

    static telemetry::DeviceInfo device()
    {
        return {QStringLiteral("Linux"), QStringLiteral("12"), QStringLiteral("1920x1080"), QStringLiteral("24-bits")};
    }

    static telemetry::AnalyticsSettings settings(const QString &origin)
    {
        telemetry::AnalyticsSettings s;
        s.origin = origin;
        s.measurementId = QStringLiteral("G-TEST123456");
        s.city = QStringLiteral("São Benedito");
        s.region = QStringLiteral("CE");
        s.country = QStringLiteral("Brasil");
        return s;
    }

    std::unique_ptr<telemetry::TGoogleAnalytics> client(const telemetry::AnalyticsSettings &settings,
                                                         int timeoutMs = telemetry::TGoogleAnalytics::kDefaultTimeoutMs)
    {
        auto c = std::make_unique<telemetry::TGoogleAnalytics>(settings, sources(), device(), timeoutMs);
        c->AppInfo().AppName(QStringLiteral("KALDE2023")).AppVersion(QStringLiteral("1.0.0.0"));
        return c;
    }
};

/// The common part of every hit of a test client, up to `seg`.
inline QByteArray commonQuery(int seg, const char *ss)
{
    // The cid follows from digit 3 and the stopped clock, and sid is that same time; a test that
    // changes either cannot use this text as it is.
    return "v=2&tid=G-TEST123456&cid=4333333333.1700000000&ul=pt-br&sr=1920x1080&uap=Linux&uapv=12"
           "&an=KALDE2023%201.0.0.0&ds=app&geoid=S%C3%A3o%20Benedito,CE,Brasil&de=UTF-8&sd=24-bits"
           "&gtm=2oeb90&uaw=0&_s=1&sid=1700000000&sct=1&seg="
        + QByteArray::number(seg) + "&_ee=1&_ss=" + ss;
}
