#include "termination_signal.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#endif

TEST(TerminationSignal, SigtermBecomesASignalOfTheEventLoop)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal on Windows";
#else
    platform::TerminationSignal termination;
    ASSERT_TRUE(termination.isActive());
    QSignalSpy spy(&termination, &platform::TerminationSignal::terminationRequested);
    ASSERT_EQ(::raise(SIGTERM), 0); // the process lives on: the handler only writes a byte
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.count(), 1);

    // Held around an attachment, the request waits and then arrives.
    {
        const platform::TerminationSignal::AttachGuard guard;
        ASSERT_EQ(::raise(SIGTERM), 0);
        std::signal(SIGTERM, SIG_DFL); // what the engine would install instead
    }
    EXPECT_TRUE(spy.wait(2000));
    EXPECT_EQ(spy.count(), 2);
#endif
}

#ifndef Q_OS_WIN
namespace {
volatile sig_atomic_t g_doTeste = 0;
extern "C" void doTeste(int) { g_doTeste = 1; }
} // namespace
#endif

// Ctrl+C and the terminal closing are requests to end as SIGTERM is; one the
// program was started to ignore (`nohup`) stays ignored.
TEST(TerminationSignal, CtrlCAndTheTerminalClosingAreRequestsUnlessIgnoredAtStart)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal on Windows";
#else
    struct Caso {
        const char *nome;
        int sinal;
        bool ignoradoAoIniciar;
    } casos[] = {
        {"Ctrl+C", SIGINT, false},
        {"terminal closed", SIGHUP, false},
        {"Ctrl+C ignored at start", SIGINT, true},
        {"terminal closed under nohup", SIGHUP, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A handler of the test's own stands for what the process had: the
        // request never ends the test run, whatever happens to it.
        std::signal(c.sinal, c.ignoradoAoIniciar ? SIG_IGN : doTeste);
        g_doTeste = 0;
        {
            platform::TerminationSignal termination;
            ASSERT_TRUE(termination.isActive());
            QSignalSpy spy(&termination, &platform::TerminationSignal::terminationRequested);
            if (c.ignoradoAoIniciar) {
                platform::TerminationSignal::restoreHandler();
                struct sigaction agora = {};
                ASSERT_EQ(::sigaction(c.sinal, nullptr, &agora), 0);
                EXPECT_EQ(agora.sa_handler, SIG_IGN);
                continue;
            }
            ASSERT_EQ(::raise(c.sinal), 0);
            EXPECT_TRUE(spy.wait(2000));
            EXPECT_EQ(spy.count(), 1);

            // Held around an attachment, the request waits and then arrives.
            {
                const platform::TerminationSignal::AttachGuard guard;
                ASSERT_EQ(::raise(c.sinal), 0);
                std::signal(c.sinal, doTeste); // what the engine would install instead
            }
            EXPECT_TRUE(spy.wait(2000));
            EXPECT_EQ(spy.count(), 2);
            EXPECT_EQ(g_doTeste, 0) << "the request went past the program's handler";
        }
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
#endif
}
