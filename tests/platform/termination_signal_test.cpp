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
