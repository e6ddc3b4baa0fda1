#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QThread>
#include <condition_variable>
#include <mutex>

namespace telemetry {

/// One hit as it leaves: the encoded address and the request headers in order.
struct HitRequest {
    QByteArray address;
    QList<QPair<QByteArray, QByteArray>> headers;
};

/// Sends hits as web GETs from a thread of its own, so that no window ever
/// waits on the network. Each request carries everything it needs; the
/// response is never read, and a failure or a timeout only ends that hit.
class HitSender {
public:
    explicit HitSender(int timeoutMs);
    /// Stops without waiting (see stop).
    ~HitSender();
    HitSender(const HitSender &) = delete;
    HitSender &operator=(const HitSender &) = delete;

    /// Hands a request to the sending thread; ignored once stopped.
    void send(const HitRequest &request);
    /// Requests handed over and not finished yet.
    int inFlight() const;
    /// Waits up to `waitMs` for the requests on their way, aborts the rest
    /// and ends the sending thread. Later sends are ignored.
    void stop(int waitMs);

private:
    class Worker;
    void requestFinished();

    const int m_timeoutMs;
    QThread m_thread;
    Worker *m_worker = nullptr;
    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_inFlight = 0;
    bool m_stopped = false;
};

} // namespace telemetry
