/*
 * Drives the analytics client end to end against a collector on the loopback address and compares
 * the raw request lines it receives. A test makes a client from fixed inputs, triggers hits, runs
 * the event loop until they arrive, and checks parameters, order and numbering. Other tests cover
 * the cases in which nothing may be sent, and how hits in flight end through an answer, a timeout,
 * a failed connection or a shutdown. The collector lives on the test's own thread, so it can
 * record and answer requests only while the event loop runs.
 */
#include "ga_factory.h"
#include "ga_invoker.h"
#include "ga_page_view.h"
#include "local_collector.h"
#include "test_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace telemetry;

namespace {

class GoogleAnalyticsTest : public ::testing::Test {
protected:
    // The timeout is a parameter for tests that need a hit to end early or late; the address is
    // that of the fixture's collector.
    std::unique_ptr<TGoogleAnalytics> client(int timeoutMs = TGoogleAnalytics::kDefaultTimeoutMs)
    {
        return inputs.client(TestInputs::settings(collector.origin()), timeoutMs);
    }
    // Waits for the first request, then 100 ms more so that a surplus hit would show up in the
    // count. value(0) gives an empty request when none came, so the test fails on a comparison
    // instead of reading past the list.
    QByteArray onlyRequestLine()
    {
        EXPECT_TRUE(collector.waitForRequests(1));
        collector.settle(100);
        EXPECT_EQ(collector.requests().size(), 1);
        return collector.requests().value(0).line;
    }
    static QByteArray line(const QByteArray &query) { return "GET /g/collect?" + query + " HTTP/1.1"; }
    // Runs the event loop in slices of up to 20 ms while hits are pending. Sleeping here would
    // also stop the collector from answering, and the hits would stay in flight until their own
    // timeout.
    static bool waitUntilIdle(const TGoogleAnalytics &c, int ms)
    {
        QDeadlineTimer deadline(ms);
        while (c.hitsInFlight() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return c.hitsInFlight() == 0;
    }

    // The client's clock, random and connection callbacks point into this object, so it must
    // outlive the client. Clients are locals of the test bodies and are gone before the fixture's
    // members.
    TestInputs inputs;
    LocalCollector collector;
};

TEST_F(GoogleAnalyticsTest, PageViewSendsTheCommonParametersInOrderAndTheHeaders)
{
    auto c = client();
    c->PageView("TFrmPrincipalKALDE", "TFrmPrincipalKALDE");
    EXPECT_EQ(onlyRequestLine(),
              line(commonQuery(1, "1") + "&en=page_view&dl=TFrmPrincipalKALDE&dt=TFrmPrincipalKALDE"));

    const LocalCollector::Request &request = collector.requests().at(0);
    const QList<QPair<QByteArray, QByteArray>> expected = {
        {"authority", "127.0.0.1"},
        {"accept", "*/*"},
        {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
        {"content-length", "0"},
        {"sec-ch-ua", "\"KALDE2023\";v=\"1.0.0.0\""},
        {"sec-ch-ua-mobile", "?0"},
        {"sec-ch-ua-platform", "\"Linux\""},
        {"sec-fetch-mode", "no-cors"},
        {"sec-fetch-site", "cross-site"},
    };
    // Keeps just the headers under test, in the order they arrived, so that others such as Host do
    // not matter. Comparing the whole list still catches a missing, repeated or reordered header.
    QList<QPair<QByteArray, QByteArray>> ours;
    for (const auto &header : request.headers) {
        for (const auto &wanted : expected) {
            if (header.first.compare(wanted.first, Qt::CaseInsensitive) == 0)
                ours.append({wanted.first, header.second});
        }
    }
    EXPECT_EQ(ours, expected);
}

TEST_F(GoogleAnalyticsTest, EventCarriesItsParametersAfterTheEventName)
{
    auto c = client();
    HitParams params;
    params.set("a", "1").set("b", "2");
    c->Event("gerar_arquivos", params);
    EXPECT_EQ(onlyRequestLine(), line(commonQuery(1, "1") + "&en=gerar_arquivos&ep.a=1&ep.b=2"));
}

TEST_F(GoogleAnalyticsTest, ExceptionHitCarriesDescriptionAndFatalFlag)
{
    // The flag travels as -1 for true and 0 for false, not as 1 and 0.
    const QPair<bool, QByteArray> cases[] = {{true, "-1"}, {false, "0"}};
    for (const auto &[fatal, flag] : cases) {
        // A collector and a client per case, so that the request is at index 0 and its seg is 1
        // both times.
        LocalCollector own;
        auto c = inputs.client(TestInputs::settings(own.origin()));
        c->Exception("Falha na leitura", fatal);
        ASSERT_TRUE(own.waitForRequests(1));
        EXPECT_EQ(own.requests().at(0).line,
                  line(commonQuery(1, "1") + "&en=error&ep.description=Falha%20na%20leitura&ep.fatal=" + flag));
    }
}

TEST_F(GoogleAnalyticsTest, ScreenViewCarriesApplicationAndScreenNames)
{
    auto c = client();
    // The application name comes from the AppInfo set in TestInputs::client. Here it stands
    // without the version, while the common `an` parameter joins both.
    c->ScreenView("Gerar");
    EXPECT_EQ(onlyRequestLine(), line(commonQuery(1, "1") + "&en=screen_view&ep.app_name=KALDE2023&ep.screen_name=Gerar"));
}

TEST_F(GoogleAnalyticsTest, AnEmptyTitleLeavesTheTitleOut)
{
    auto c = client();
    c->PageView("TFrmGerarArquivos", "");
    EXPECT_EQ(onlyRequestLine(), line(commonQuery(1, "1") + "&en=page_view&dl=TFrmGerarArquivos"));
}

TEST_F(GoogleAnalyticsTest, FormOpenIsAPageViewWithoutTitle)
{
    auto c = client();
    c->FormOpen("TFrmDadosLinha");
    EXPECT_EQ(onlyRequestLine(), line(commonQuery(1, "1") + "&en=page_view&dl=TFrmDadosLinha"));
}

TEST_F(GoogleAnalyticsTest, AUserIdIsSentAfterTheClientId)
{
    auto c = client();
    c->UserID("joao").PageView("P", "T");
    const QByteArray request = onlyRequestLine();
    // commonQuery has no uid, so this looks for the stretch around it instead of comparing the
    // whole line.
    EXPECT_TRUE(request.contains("&cid=4333333333.1700000000&uid=joao&ul=pt-br&")) << request.constData();
}

// Each hit is built when it is made, as a fixed copy with its own number: a
// change to the client afterwards does not reach a hit already on its way.
TEST_F(GoogleAnalyticsTest, SegCountsHitsAndEachHitKeepsTheStateItWasMadeWith)
{
    auto c = client();
    c->PageView("A", "A");
    c->AppInfo().AppVersion("9.9.9.9");
    c->PageView("B", "B");
    ASSERT_TRUE(collector.waitForRequests(2));
    // The two requests may arrive in either order, so they are told apart by their page and not by
    // their position.
    QByteArray first, second;
    for (const auto &request : collector.requests())
        (request.line.contains("&dl=A&") ? first : second) = request.line;
    EXPECT_EQ(first, line(commonQuery(1, "1") + "&en=page_view&dl=A&dt=A"));
    // Same second as the hit before it: _ss is 0.
    QByteArray expected = line(commonQuery(2, "0") + "&en=page_view&dl=B&dt=B");
    expected.replace("KALDE2023%201.0.0.0", "KALDE2023%209.9.9.9");
    EXPECT_EQ(second, expected);
}

TEST_F(GoogleAnalyticsTest, TwoCommandsOfOneInvokerEachSendTheirOwnHit)
{
    auto c = client();
    // Both commands come from one client and are filled in alternately, so a title or page shared
    // between them would show up in the wrong hit.
    auto a = TGoogleAnalyticsFactory::PageView(c.get());
    auto b = TGoogleAnalyticsFactory::PageView(c.get());
    a->Page("A");
    b->Page("B").Title("Bt");
    TGoogleAnalyticsInvoker().Add(a->Send()).Add(b->Send()).Execute();
    ASSERT_TRUE(collector.waitForRequests(2));
    // Cuts off the common part, where seg differs between the hits, and sorts the rest because the
    // order of arrival is not fixed.
    QList<QByteArray> tails;
    for (const auto &request : collector.requests())
        tails.append(request.line.mid(request.line.indexOf("&en=")));
    std::sort(tails.begin(), tails.end());
    EXPECT_EQ(tails, (QList<QByteArray>{"&en=page_view&dl=A HTTP/1.1", "&en=page_view&dl=B&dt=Bt HTTP/1.1"}));
}

TEST_F(GoogleAnalyticsTest, StartSessionSendsTheFirstVisitOnlyOnTheFirstOpen)
{
    AnalyticsSettings settings = TestInputs::settings(collector.origin());
    settings.firstOpen = true;
    auto c = inputs.client(settings);
    c->StartSession("TFrmPrincipalKALDE", "Principal");
    c->StartSession("TFrmPrincipalKALDE", "Principal");
    // Two calls give three requests: session_start and first_visit from the first, session_start
    // alone from the second.
    ASSERT_TRUE(collector.waitForRequests(3));
    collector.settle(100);
    ASSERT_EQ(collector.requests().size(), 3);
    int starts = 0, visits = 0;
    for (const auto &request : collector.requests()) {
        // The closing space is the one before HTTP/1.1, so the match also proves that no further
        // parameter follows.
        if (request.line.contains("&en=session_start&ep.user_city=S%C3%A3o%20Benedito&ep.user_region=CE"
                                  "&ep.user_country=Brasil&ep.app_version=1.0.0.0 "))
            ++starts;
        if (request.line.contains("&en=first_visit&dl=TFrmPrincipalKALDE&dt=Principal "))
            ++visits;
    }
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(visits, 1);
}

TEST_F(GoogleAnalyticsTest, ClientIdHasTenDigitsInTheirRangesAndTheSessionTime)
{
    // The test source returns the smaller of `digit` and bound - 1, so 0 gives the lowest id and
    // 99 the highest. The expected values run from 1 to 7 for the first digit and from 0 to 8 for
    // the other nine: with 3 the first digit is 1 + 3 = 4 and the rest are 3.
    const QPair<int, const char *> cases[] = {{0, "1000000000"}, {3, "4333333333"}, {99, "7888888888"}};
    for (const auto &[digit, expected] : cases) {
        // Must be set before the client is made. The part after the dot is the stopped clock, the
        // same in all cases.
        inputs.digit = digit;
        EXPECT_EQ(client()->ClienteID(), QString::fromLatin1(expected) + ".1700000000");
    }
}

// Without a measurement id a reporting window's show used to raise an error.
TEST_F(GoogleAnalyticsTest, WithoutAMeasurementIdNothingIsSentAndNothingIsRaised)
{
    AnalyticsSettings settings = TestInputs::settings(collector.origin());
    // An id made of blanks counts as none.
    settings.measurementId = "  ";
    auto c = inputs.client(settings);
    EXPECT_FALSE(c->enabled());
    EXPECT_NO_THROW(c->PageView("TFrmPrincipalKALDE", "TFrmPrincipalKALDE"));
    EXPECT_NO_THROW(c->Exception("x", true));
    // Gives a hit sent by mistake time to arrive; without this wait the empty list would prove
    // nothing.
    collector.settle(300);
    EXPECT_TRUE(collector.requests().isEmpty());
    EXPECT_EQ(c->hitsInFlight(), 0);
}

TEST_F(GoogleAnalyticsTest, OfflineNothingIsSentNorKeptForLater)
{
    auto c = client();
    // The client already exists when the connection goes away, so this shows that the state is
    // asked for at the hit and not just at construction.
    inputs.online = false;
    c->PageView("A", "A");
    EXPECT_EQ(c->hitsInFlight(), 0);
    collector.settle(300);
    EXPECT_TRUE(collector.requests().isEmpty());

    // Back online only new hits go, numbered from the first.
    inputs.online = true;
    c->PageView("B", "B");
    EXPECT_EQ(onlyRequestLine(), line(commonQuery(1, "1") + "&en=page_view&dl=B&dt=B"));
}

TEST_F(GoogleAnalyticsTest, TheMasterUserSendsNothing)
{
    // The second case has blanks around the name and must be recognised all the same.
    for (const char *user : {"MASTER", "  MASTER "}) {
        auto c = client();
        c->UserID(user).PageView("A", "A");
        EXPECT_EQ(c->hitsInFlight(), 0);
    }
    collector.settle(300);
    EXPECT_TRUE(collector.requests().isEmpty());
}

// Hits used to point at a client freed after a fixed wait.
TEST_F(GoogleAnalyticsTest, ShutdownWithAHitInFlightWaitsBrieflyThenGivesItUp)
{
    // With no answer and a timeout of 60 seconds, the hit cannot end by itself during the test, so
    // shutdown has to be what ends it.
    LocalCollector silent(LocalCollector::Answer::Never);
    auto c = inputs.client(TestInputs::settings(silent.origin()), 60000);
    c->PageView("A", "A");
    ASSERT_TRUE(silent.waitForRequests(1));
    EXPECT_EQ(c->hitsInFlight(), 1);

    QElapsedTimer timer;
    timer.start();
    c->shutdown(200);
    // The lower bound shows that shutdown really waited for the hit. It is 150 and not 200 to
    // leave room for timer inaccuracy, and the upper bound is wide for slow machines.
    EXPECT_GE(timer.elapsed(), 150);
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_EQ(c->hitsInFlight(), 0);

    // After a shutdown the client takes no new hits: none is in flight, and the collector still
    // holds just the first.
    c->PageView("B", "B");
    EXPECT_EQ(c->hitsInFlight(), 0);
    silent.settle(200);
    EXPECT_EQ(silent.requests().size(), 1);
    c.reset();
}

TEST_F(GoogleAnalyticsTest, ShutdownReturnsAsSoonAsTheHitsHaveLeft)
{
    auto c = client();
    c->PageView("A", "A");
    ASSERT_TRUE(collector.waitForRequests(1));
    ASSERT_TRUE(waitUntilIdle(*c, 5000));
    QElapsedTimer timer;
    timer.start();
    // May wait up to 5 seconds, but with nothing in flight it has to return well before that.
    c->shutdown(5000);
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(GoogleAnalyticsTest, AHitWithoutAnswerEndsAtItsTimeout)
{
    LocalCollector silent(LocalCollector::Answer::Never);
    // The collector never answers, so the 300 ms timeout is what brings the count back to zero.
    auto c = inputs.client(TestInputs::settings(silent.origin()), 300);
    c->PageView("A", "A");
    ASSERT_TRUE(silent.waitForRequests(1));
    EXPECT_TRUE(waitUntilIdle(*c, 5000));
}

TEST_F(GoogleAnalyticsTest, AnUnreachableCollectorIsSwallowed)
{
    // A port nobody listens on: the hit fails on its own thread, quietly.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    // The port has to be read before close(), because a closed server reports port 0.
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
    probe.close();
    auto c = inputs.client(TestInputs::settings(origin));
    EXPECT_NO_THROW(c->PageView("A", "A"));
    EXPECT_TRUE(waitUntilIdle(*c, 5000));
}

} // namespace
