/*
 * Checks that fixLocalTimeZone names the system zone only when TZ is unset, without moving local
 * time. TZ belongs to the whole process, so each test holds a TzGuard while changing it.
 */
#include "time_zone.h"

#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ctime>

namespace {

// Restores TZ as the test found it.
struct TzGuard {
    QByteArray saved = qgetenv("TZ");
    // Kept apart from the value because qgetenv returns an empty array for both an unset and an
    // empty variable.
    bool wasSet = qEnvironmentVariableIsSet("TZ");
    ~TzGuard()
    {
        if (wasSet)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        // Makes the C library reread the restored TZ.
        tzset();
    }
};

QString localTimes()
{
    QStringList out;
    // A summer and a winter instant, and one before the epoch.
    for (qint64 secs : {qint64(1688212800), qint64(1703980800), qint64(-86400 * 400)}) {
        // Each instant goes through both the C library and Qt, so a shift in either changes the
        // text.
        time_t t = time_t(secs);
        tm parts{};
        localtime_r(&t, &parts);
        out << QString::number(parts.tm_hour) + QLatin1Char(':') + QString::number(parts.tm_gmtoff)
                   + QLatin1Char(' ') + QDateTime::fromSecsSinceEpoch(secs).toString(Qt::ISODate);
    }
    return out.join(QLatin1Char('|'));
}

} // namespace

TEST(TimeZone, UnsetZoneNamedOnceAndLocalTimeUnchanged)
{
    TzGuard guard;
    qunsetenv("TZ");
    tzset();
    const QString before = localTimes();
    platform::fixLocalTimeZone();
#if defined(__GLIBC__)
    if (QFileInfo::exists("/etc/localtime"))
        EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    else
        EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
#else
    EXPECT_FALSE(qEnvironmentVariableIsSet("TZ"));
#endif
    EXPECT_EQ(localTimes(), before);
}

TEST(TimeZone, ZoneTheUserSetIsKept)
{
    TzGuard guard;
    for (const char *zone : {"America/Fortaleza", "UTC", ""}) {
        qputenv("TZ", zone);
        platform::fixLocalTimeZone();
        EXPECT_EQ(qgetenv("TZ"), QByteArray(zone));
    }
}
