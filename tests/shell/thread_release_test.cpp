// A worker let go by its window stops on request and deletes itself.
#include "thread_release.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

/// Works until asked to stop.
class Trabalho : public QThread {
protected:
    void run() override
    {
        while (!isInterruptionRequested())
            msleep(5);
    }
};

// qWait keeps the event loop running, so a deferred delete can be carried out. The loop ends early
// once the pointer is null and gives up after 500 turns of 10 ms, about 5 s.
bool esperarNulo(const QPointer<QThread> &p)
{
    for (int i = 0; i < 500 && p; ++i)
        QTest::qWait(10);
    return p.isNull();
}

} // namespace

TEST(ThreadRelease, RunningThreadStopsAndIsDeletedWithoutWaiting)
{
    auto *t = new Trabalho;
    t->start();
    // The guard is taken before the release, because t may dangle afterwards.
    QPointer<QThread> p(t);
    QElapsedTimer relogio;
    relogio.start();
    shell::releaseWhenFinished(t);
    EXPECT_LT(relogio.elapsed(), 100);
    EXPECT_TRUE(esperarNulo(p));
}

TEST(ThreadRelease, FinishedOrNeverStartedThreadIsDeletedToo)
{
    auto *terminado = new Trabalho;
    terminado->start();
    terminado->requestInterruption();
    // Joining first ends the thread, so a finished() connection made afterwards would come too
    // late.
    ASSERT_TRUE(terminado->wait(5000));
    QPointer<QThread> p1(terminado);
    shell::releaseWhenFinished(terminado);
    EXPECT_TRUE(esperarNulo(p1));

    QPointer<QThread> p2(new Trabalho);
    shell::releaseWhenFinished(p2);
    EXPECT_TRUE(esperarNulo(p2));

    shell::releaseWhenFinished(nullptr); // nothing to do
}
