#include "aguarde.h"
#include "dados_linha_dialog.h"
#include "analytics.h"
#include "form_back.h"
#include "google_analytics.h"
#include "local_collector.h"
#include "test_client.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace telemetry;

namespace {

// The wait window reports (its class name differs in letter case from the
// excluded "TFrmAguarde"); the backdrop under it does not.
TEST(ReportingWindows, TheWaitWindowOverItsBackdropSendsOneHit)
{
    TestInputs inputs;
    LocalCollector collector;
    setAnalytics(inputs.client(TestInputs::settings(collector.origin())));

    Tfrmaguarde wait;
    QTimer::singleShot(200, &wait, [&wait] { wait.accept(); });
    shell::FormBackShowModal(&wait);

    ASSERT_TRUE(collector.waitForRequests(1));
    collector.settle(300);
    ASSERT_EQ(collector.requests().size(), 1);
    EXPECT_TRUE(collector.requests().at(0).line.endsWith("&en=page_view&dl=Tfrmaguarde&dt=Tfrmaguarde HTTP/1.1"))
        << collector.requests().at(0).line.constData();
    setAnalytics(nullptr);
}

// The generator's windows report under their own class names.
TEST(ReportingWindows, TheLineViewReportsItsShowing)
{
    TestInputs inputs;
    LocalCollector collector;
    setAnalytics(inputs.client(TestInputs::settings(collector.origin())));

    TFrmDadosLinha view(QStringLiteral("\"101\",\"057\""), QStringLiteral("E"), 1);
    view.show();

    ASSERT_TRUE(collector.waitForRequests(1));
    collector.settle(300);
    ASSERT_EQ(collector.requests().size(), 1);
    EXPECT_TRUE(collector.requests().at(0).line.endsWith("&en=page_view&dl=TFrmDadosLinha&dt=TFrmDadosLinha HTTP/1.1"))
        << collector.requests().at(0).line.constData();
    setAnalytics(nullptr);
}

} // namespace
