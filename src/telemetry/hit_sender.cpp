/*
 * Passes hits from the caller's thread to a Worker on a second thread and counts those unfinished.
 * send raises the count and queues the request; the reply's finished signal leads to
 * requestFinished, which lowers it and wakes a waiting stop. The mutex guards the count and the
 * stopped flag but not m_worker, so send and stop must be called from one thread.
 */
#include "hit_sender.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <chrono>

namespace telemetry {

/// Lives on the sending thread with its network manager.
class HitSender::Worker : public QObject {
public:
    // The manager is the worker's child, so moveToThread takes it along and deleting the worker
    // deletes it.
    explicit Worker(HitSender *owner) : m_owner(owner), m_network(new QNetworkAccessManager(this)) {}

    void get(const HitRequest &hit, int timeoutMs)
    {
        QNetworkRequest request(QUrl::fromEncoded(hit.address));
        for (const auto &header : hit.headers)
            request.setRawHeader(header.first, header.second);
        request.setTransferTimeout(timeoutMs);
        // A hit is one request: a redirect would only send it again elsewhere.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = m_network->get(request);
        // finished also comes after an error, a timeout or an abort, so a hit is counted off
        // however it ends. With `this` as context the handler runs on the worker's thread and is
        // dropped when the worker goes.
        QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            m_owner->requestFinished();
        });
    }

    void abortAll()
    {
        const auto replies = m_network->findChildren<QNetworkReply *>();
        for (QNetworkReply *reply : replies) {
            // Replies that have finished but still await deletion are skipped.
            if (reply->isRunning())
                reply->abort();
        }
    }

private:
    HitSender *m_owner;
    QNetworkAccessManager *m_network;
};

HitSender::HitSender(int timeoutMs) : m_timeoutMs(timeoutMs)
{
    m_thread.setObjectName(QStringLiteral("analytics-hits"));
}

HitSender::~HitSender() { stop(0); }

void HitSender::send(const HitRequest &request)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopped)
            return;
        // Counted before it is queued, so stop also waits for a hit the worker has not picked up
        // yet.
        ++m_inFlight;
    }
    if (!m_worker) {
        // The worker has no parent, because Qt does not move an object that has one to another
        // thread.
        m_worker = new Worker(this);
        m_worker->moveToThread(&m_thread);
        m_thread.start();
    }
    const int timeoutMs = m_timeoutMs;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, request, timeoutMs] { worker->get(request, timeoutMs); },
                              Qt::QueuedConnection);
}

int HitSender::inFlight() const
{
    std::lock_guard lock(m_mutex);
    return m_inFlight;
}

void HitSender::stop(int waitMs)
{
    {
        std::unique_lock lock(m_mutex);
        if (m_stopped)
            return;
        m_stopped = true;
        // Waiting releases the mutex, which requestFinished needs to lower the count. A negative
        // wait counts as 0.
        m_idle.wait_for(lock, std::chrono::milliseconds(qMax(0, waitMs)), [this] { return m_inFlight == 0; });
    }
    if (!m_worker)
        return;
    // Whatever is still on its way is given up; the worker and its network
    // manager go on their own thread, before that thread ends.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker] {
            // Hits queued earlier have been started by now, since queued calls run in order.
            // abort() runs the finished handler, which locks the mutex, so stop must have released
            // it before this blocking call or both threads would hang.
            worker->abortAll();
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    m_worker = nullptr;
    m_thread.quit();
    m_thread.wait();
    std::lock_guard lock(m_mutex);
    m_inFlight = 0;
}

void HitSender::requestFinished()
{
    std::lock_guard lock(m_mutex);
    if (m_inFlight > 0)
        --m_inFlight;
    if (m_inFlight == 0)
        m_idle.notify_all();
}

} // namespace telemetry
