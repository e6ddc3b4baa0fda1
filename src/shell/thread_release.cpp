#include "thread_release.h"

#include "execucoes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace shell {

void releaseWhenFinished(QThread *thread)
{
    if (!thread)
        return;
    thread->setParent(nullptr);
    pararExecucao(thread);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Never started, or finished before the connection was made: no signal will come.
    if (!thread->isRunning()) {
        thread->deleteLater();
        return;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        QPointer<QThread> guard(thread);
        QObject::connect(app, &QCoreApplication::aboutToQuit, thread, [guard] {
            if (guard)
                guard->wait();
        });
    }
}

} // namespace shell
