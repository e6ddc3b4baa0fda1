/*
 * Checks how telemetry settings are read from an INI file and completed on first use. The tests
 * write an INI into a temporary folder, load it with a callback that supplies the client's city
 * and state, then check both the returned settings and what the load left in the file. Stored
 * values win over the callback, and a file that cannot switch telemetry on must come back byte for
 * byte unchanged. The last test checks the rule for collection addresses by itself, without a
 * file.
 */
#include "analytics_settings.h"
#include "ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace telemetry;

namespace {

class AnalyticsSettingsTest : public ::testing::Test {
protected:
    // Rewrites the same file on each call, so every case of a loop starts from its own text alone.
    // Without the text flag the \r\n pairs are stored as given, and the file is closed when `file`
    // goes out of scope, before the caller loads the path.
    QString writeIni(const QByteArray &text)
    {
        const QString path = dir.filePath("VORN.INI");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        return path;
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    static std::optional<ClientLocation> iguatu() { return ClientLocation{"Iguatu", "CE"}; }

    QTemporaryDir dir;
};

TEST_F(AnalyticsSettingsTest, WithoutOriginOrMeasurementIdTelemetryIsOffAndTheIniIsLeftAlone)
{
    // In order: no analytics section, no tid, no endereco, a tid of blanks, and plain http to
    // another host. Each of these alone keeps telemetry off.
    const QByteArray cases[] = {
        "[VORN]\r\nano=2023\r\n",
        "[analytics]\r\nendereco=https://coleta.example\r\n",
        "[analytics]\r\ntid=G-ABCDEFGHIJ\r\n",
        "[analytics]\r\nendereco=https://coleta.example\r\ntid=   \r\n",
        "[analytics]\r\nendereco=http://coleta.example\r\ntid=G-ABCDEFGHIJ\r\n",
    };
    for (const QByteArray &text : cases) {
        const QString path = writeIni(text);
        const AnalyticsSettings settings = loadAnalyticsSettings(path, iguatu);
        EXPECT_FALSE(settings.enabled()) << text.constData();
        EXPECT_EQ(read(path), text);
    }
    EXPECT_FALSE(loadAnalyticsSettings(dir.filePath("NADA.INI"), iguatu).enabled());
    EXPECT_FALSE(QFile::exists(dir.filePath("NADA.INI")));
}

TEST_F(AnalyticsSettingsTest, FirstRunFillsTheLocationFromTheClientRecordAndMarksTheFirstOpen)
{
    const QString path = writeIni("[VORN]\r\nano=2023\r\n[analytics]\r\nendereco=https://coleta.example/\r\n"
                                  "tid=G-ABCDEFGHIJ\r\n");
    const AnalyticsSettings settings = loadAnalyticsSettings(path, iguatu);
    EXPECT_TRUE(settings.enabled());
    // The INI value ends in a slash and the loaded origin does not.
    EXPECT_EQ(settings.origin, "https://coleta.example");
    EXPECT_EQ(settings.measurementId, "G-ABCDEFGHIJ");
    EXPECT_EQ(settings.city, "Iguatu");
    EXPECT_EQ(settings.region, "CE");
    EXPECT_EQ(settings.country, "Brasil");
    EXPECT_TRUE(settings.firstOpen);

    platform::IniFile ini(path);
    EXPECT_EQ(ini.readString("analytics", "cidade"), "Iguatu");
    EXPECT_EQ(ini.readString("analytics", "estado"), "CE");
    EXPECT_EQ(ini.readString("analytics", "pais"), "Brasil");
    // The load returns firstOpen as true yet stores N, which is why the second load below reports
    // false.
    EXPECT_EQ(ini.readString("analytics", "first_open"), "N");
    EXPECT_EQ(ini.readString("VORN", "ano"), "2023");

    // The second run finds the keys: no longer the first.
    EXPECT_FALSE(loadAnalyticsSettings(path, iguatu).firstOpen);
}

TEST_F(AnalyticsSettingsTest, StoredValuesWinAndOnlyAnUpperCaseSMeansFirstOpen)
{
    const QPair<QByteArray, bool> cases[] = {{"S", true}, {"N", false}, {"s", false}, {"", false}, {"SIM", false}};
    for (const auto &[flag, expected] : cases) {
        const QString path = writeIni("[analytics]\r\nendereco=https://coleta.example\r\ntid=G-ABCDEFGHIJ\r\n"
                                      "cidade=Crato\r\nestado=PE\r\npais=Brazil\r\nfirst_open="
                                      + flag + "\r\n");
        const AnalyticsSettings settings = loadAnalyticsSettings(path, iguatu);
        EXPECT_EQ(settings.firstOpen, expected) << flag.constData();
        EXPECT_EQ(settings.city, "Crato");
        EXPECT_EQ(settings.region, "PE");
        EXPECT_EQ(settings.country, "Brazil");
    }
}

TEST_F(AnalyticsSettingsTest, WithoutAClientRecordTheLocationStaysEmptyAndUnwritten)
{
    const QString path = writeIni("[analytics]\r\nendereco=https://coleta.example\r\ntid=G-ABCDEFGHIJ\r\n");
    const AnalyticsSettings settings = loadAnalyticsSettings(path, [] { return std::optional<ClientLocation>(); });
    EXPECT_TRUE(settings.city.isEmpty());
    EXPECT_TRUE(settings.region.isEmpty());
    platform::IniFile ini(path);
    EXPECT_FALSE(ini.valueExists("analytics", "cidade"));
    EXPECT_FALSE(ini.valueExists("analytics", "estado"));
    // The country does not depend on the client record: it falls back to Brasil and is written
    // even when city and state are not.
    EXPECT_EQ(ini.readString("analytics", "pais"), "Brasil");
}

TEST(CollectionOrigin, HttpsAnywhereAndPlainHttpOnlyOnThisMachine)
{
    // A port or a lone trailing slash is accepted; a path, a query or a user name is refused even
    // with https.
    const QPair<const char *, bool> cases[] = {
        {"https://coleta.example", true},       {"https://coleta.example/", true},
        {"https://coleta.example:8443", true},  {"http://127.0.0.1:8080", true},
        {"http://localhost:9000", true},        {"http://[::1]:9000", true},
        {"http://coleta.example", false},       {"ftp://coleta.example", false},
        {"https://coleta.example/g", false},    {"https://coleta.example?a=1", false},
        {"https://user@coleta.example", false}, {"coleta.example", false},
        {"", false},
    };
    for (const auto &[origin, valid] : cases)
        EXPECT_EQ(collectionOriginValid(QString::fromLatin1(origin)), valid) << origin;
}

} // namespace
