// The wait for a database server that keeps silent, as the user sees it.
#include "aguarde.h"
#include "data_modules.h"
#include "espera_conexao_janela.h"
#include "gauge.h"
#include "silent_server.h"
#include "test_helpers.h"
#include "test_year_db.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

// Opens the data module against the silent server with 3 seconds allowed, and checks the text and
// counter of the wait window, the single message that follows and that no wait window stays
// visible.
TEST(EsperaConexao, WaitWindowNamesTheServerAndCountsTheSecondsAllowed)
{
    CapturedMessages captured;
    SilentServer silent;
    ASSERT_TRUE(silent.isListening());
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    silent.pointAt(db, 3);
    const QString server = silent.address();

    EsperaConexaoJanela espera(nullptr);
    shell::setEsperaDeConexao(&espera);
    QString shown;
    int maximum = 0, progress = 0;
    // The wait window is to be seen only while open() runs, so a timer looks for it every 50 ms.
    // It can fire only if events are handled during the wait.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *w = qobject_cast<Tfrmaguarde *>(top); w && w->isVisible()) {
                shown = w->pST()->text();
                maximum = w->PROGRESS()->maxValue();
                // The highest count seen is kept, whatever the last poll reads.
                progress = std::max(progress, w->PROGRESS()->progress());
            }
    });
    poll.start(50);
    {
        shell::Tdm d;
        EXPECT_FALSE(d.open());
    }
    poll.stop();
    // Unregistered while the local window object still exists, so no pointer to it is left behind
    // for later tests.
    shell::setEsperaDeConexao(nullptr);

    EXPECT_EQ(shown, "Aguarde...\rConectando ao servidor de banco de dados\r" + server + ":" + db.databasePath()
                         + "\r(até 3 segundos)");
    EXPECT_EQ(maximum, 3);
    // 2 is enough, as the window may close before a poll sees 3.
    EXPECT_GE(progress, 2);
    // An ASSERT, because the next line reads the first message and must not run on an empty list.
    ASSERT_EQ(captured.messages().size(), 1);
    const QString text = captured.messages()[0].text;
    EXPECT_TRUE(text.contains("não respondeu em 3 segundos")) << text.toStdString();
    for (QWidget *top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<Tfrmaguarde *>(top) && top->isVisible());
}
