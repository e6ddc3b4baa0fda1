/*
 * Checks that windows built on the reporting base class send one page view per showing, under
 * their class name. The fixture installs a client as the global one, windows are shown, and the
 * pages are read back from a local collector. Covered besides are the list of excluded names, the
 * order relative to a window's own show handler, a client built from an INI file, and showing with
 * no configuration at all. Because the client is global, each test has to leave none behind.
 */
#include "analytics.h"
#include "google_analytics.h"
#include "ini_paths.h"
#include "local_collector.h"
#include "reporting_form.h"
#include "test_client.h"
#include "test_helpers.h"

#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Windows named as the application names its own; the name is what is reported.
class TFrmRelatorioTeste : public telemetry::TForm<QDialog> {
    Q_OBJECT
public:
    // Lets a test see that the handler below has run; tests that do not care leave it null.
    bool *handlerRan = nullptr;

protected:
    void showEvent(QShowEvent *event) override
    {
        // As the application's windows do: straight to the platform's handler.
        QDialog::showEvent(event);
        if (handlerRan)
            *handlerRan = true;
    }
};

class TFrmPesquisaEmpresa : public telemetry::TForm<QWidget> {
    Q_OBJECT
};

class TFrmAguarde : public telemetry::TForm<QDialog> {
    Q_OBJECT
};

namespace relatorio {
// Sits in a namespace so that the qualified C++ name differs from the name that has to be
// reported.
class TFrmPrincipalTeste : public telemetry::TForm<QMainWindow> {
    Q_OBJECT
};
} // namespace relatorio

using namespace telemetry;

namespace {

class ReportingFormTest : public ::testing::Test {
protected:
    void SetUp() override { setAnalytics(inputs.client(TestInputs::settings(collector.origin()))); }
    // Removes the global client while `inputs` and `collector` still exist; its callbacks point
    // into `inputs`.
    void TearDown() override { setAnalytics(nullptr); }

    // Waits 200 ms for late hits, then cuts the page name out of each request line: from behind
    // "&dl=", which is four characters long, up to the next & or space. The names come in order of
    // arrival.
    QList<QByteArray> pages()
    {
        collector.settle(200);
        QList<QByteArray> result;
        for (const auto &request : collector.requests()) {
            const QByteArray line = request.line;
            const qsizetype start = line.indexOf("&dl=") + 4;
            qsizetype end = start;
            while (end < line.size() && line.at(end) != '&' && line.at(end) != ' ')
                ++end;
            result.append(line.mid(start, end - start));
        }
        return result;
    }

    TestInputs inputs;
    LocalCollector collector;
};

TEST(ExcludeNames, MatchExactlyWithLetterCase)
{
    EXPECT_EQ(ExcludeNames().size(), 22);
    // The comparison is exact. Tfrmaguarde reports although TFrmAguarde is excluded, and
    // TFrmFundo6 reports although TFrmFundo5 does not.
    const QPair<const char *, bool> cases[] = {
        {"TFrmFundo", false},         {"TFrmFundo2", false},   {"TFrmFundo5", false},
        {"TFrmAguarde", false},       {"TFrmPesquisaEmpresa", false},
        {"Tfrmaguarde", true},        {"tfrmfundo", true},     {"TFrmFundo6", true},
        {"TFrmPrincipalKALDE", true}, {"TFrmGerarArquivos", true},
    };
    for (const auto &[name, reported] : cases)
        EXPECT_EQ(reportsShowing(QString::fromLatin1(name)), reported) << name;
}

TEST_F(ReportingFormTest, ShowingAWindowSendsOnePageViewAfterItsOwnShowHandler)
{
    bool handlerRan = false;
    bool handlerHadRunWhenHitWasMade = false;
    inputs.online = true;
    // The connection is asked for as the hit is made: the handler must be done.
    auto c = std::make_unique<TGoogleAnalytics>(TestInputs::settings(collector.origin()),
                                                [&] {
                                                    HitSources s = inputs.sources();
                                                    // Replaces the connection check with a probe that
                                                    // notes whether the window's handler had already run
                                                    // when the client asked.
                                                    s.isOnline = [&] {
                                                        handlerHadRunWhenHitWasMade = handlerRan;
                                                        return true;
                                                    };
                                                    return s;
                                                }(),
                                                TestInputs::device());
    // This client is not built by inputs.client(), so the name and version that commonQuery
    // expects are set here.
    c->AppInfo().AppName("KALDE2023").AppVersion("1.0.0.0");
    setAnalytics(std::move(c));

    TFrmRelatorioTeste window;
    window.handlerRan = &handlerRan;
    window.show();
    // Checked straight after show(), before the event loop is run by the test: the hit is made
    // within the call itself.
    EXPECT_TRUE(handlerHadRunWhenHitWasMade);
    ASSERT_TRUE(collector.waitForRequests(1));
    EXPECT_EQ(collector.requests().at(0).line,
              "GET /g/collect?" + commonQuery(1, "1")
                  + "&en=page_view&dl=TFrmRelatorioTeste&dt=TFrmRelatorioTeste HTTP/1.1");
    EXPECT_EQ(pages(), QList<QByteArray>{"TFrmRelatorioTeste"});
}

TEST_F(ReportingFormTest, EveryShowingCountsAndTheNamespaceIsNotPartOfTheName)
{
    TFrmRelatorioTeste window;
    window.show();
    // Showing a window that is already visible raises no new show event, so it has to be hidden in
    // between to count twice.
    window.hide();
    window.show();
    relatorio::TFrmPrincipalTeste main;
    main.show();
    ASSERT_TRUE(collector.waitForRequests(3));
    QList<QByteArray> seen = pages();
    // Hits may arrive in any order, so both lists are compared sorted.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<QByteArray>{"TFrmPrincipalTeste", "TFrmRelatorioTeste", "TFrmRelatorioTeste"}));
}

TEST_F(ReportingFormTest, ExcludedWindowsSendNothing)
{
    TFrmPesquisaEmpresa lookup;
    lookup.show();
    TFrmAguarde wait;
    wait.show();
    EXPECT_TRUE(pages().isEmpty());
}

TEST_F(ReportingFormTest, WithSettingsFromTheIniTheHitNamesTheProgramAndItsVersion)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VORN.INI");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // There is no pais key, so the Brasil expected in geoid below comes from the default.
    file.write("[analytics]\r\nendereco=" + collector.origin().toUtf8()
               + "\r\ntid=G-ABCDEFGHIJ\r\ncidade=Iguatu\r\nestado=CE\r\n");
    file.close();
    setAnalytics(createAnalytics(path, inputs.sources(), TestInputs::device()));

    TFrmRelatorioTeste window;
    window.show();
    ASSERT_TRUE(collector.waitForRequests(1));
    const QByteArray line = collector.requests().at(0).line;
    EXPECT_TRUE(line.contains("&tid=G-ABCDEFGHIJ&")) << line.constData();
    EXPECT_TRUE(line.contains("&an=KALDE2023%20" + GetBuildInfo(QString()).toUtf8() + "&")) << line.constData();
    EXPECT_TRUE(line.contains("&geoid=Iguatu,CE,Brasil&")) << line.constData();
    // A given name is followed by the version in brackets; a blank name gives the version alone,
    // as a null one does.
    EXPECT_EQ(GetBuildInfo("App"), "App (" + GetBuildInfo("  ") + ")");
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(GetBuildInfo(QString())).hasMatch());
}

TEST_F(ReportingFormTest, WithNothingConfiguredShowingIsSilent)
{
    QTemporaryDir dir;
    // Points the program folder at an empty directory, so that no INI is found there. With no
    // client installed, Analytics() must still return a usable object, one that is switched off
    // and creates no file.
    shell::setProgramFolder(dir.path());
    setAnalytics(nullptr);
    CapturedMessages messages;

    TFrmRelatorioTeste window;
    EXPECT_NO_THROW(window.show());
    EXPECT_FALSE(Analytics().enabled());
    EXPECT_EQ(Analytics().hitsInFlight(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("VORN.INI")));
    EXPECT_TRUE(pages().isEmpty());
    // The program folder is shared by the whole process, so it is reset for the tests that follow.
    shell::setProgramFolder(QString());
}

} // namespace

#include "reporting_form_test.moc"

// One window class built from many declarations reports each under its
// declared class name, and only the declarations that report.
TEST_F(ReportingFormTest, DeclaredWindowsReportUnderTheirDeclaredName)
{
    // Both windows have the same C++ type, so the class name cannot tell them apart. The name and
    // the reporting flag are attached to each object before it is shown.
    telemetry::TForm<QDialog> orgaos;
    telemetry::setReportedClass(&orgaos, QStringLiteral("TFrmCadOrgao"), true);
    telemetry::TForm<QDialog> poderes;
    telemetry::setReportedClass(&poderes, QStringLiteral("TFSIMPoder"), false);
    // Shown first, so that a hit sent by mistake would appear in the list checked below.
    poderes.show();
    orgaos.show();
    ASSERT_TRUE(collector.waitForRequests(1));
    EXPECT_EQ(pages(), (QList<QByteArray>{"TFrmCadOrgao"}));
}
