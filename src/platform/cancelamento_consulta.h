#pragma once

#include <QSqlDatabase>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// While it lives, looks at a stop request on a thread of its own and, once
/// the request is made, cancels what the connection's attachment is running
/// (the client's fb_cancel_operation): a long query, which looks at nothing
/// of ours until it returns, then fails at once with the engine's
/// "operation was cancelled". The request is asked from the watching thread,
/// so it must be safe to call from there (QThread::isInterruptionRequested
/// is). Between statements there is nothing to cancel; it keeps looking
/// until a statement is cancelled or it ends. Without a Firebird attachment
/// it watches nothing.
class CancelamentoConsulta {
public:
    CancelamentoConsulta(const QSqlDatabase &db, std::function<bool()> pedido, int intervaloMs = 100);
    ~CancelamentoConsulta();

    CancelamentoConsulta(const CancelamentoConsulta &) = delete;
    CancelamentoConsulta &operator=(const CancelamentoConsulta &) = delete;

    /// Whether it cancelled the attachment's work.
    bool cancelou() const { return m_cancelou; }

private:
    void vigiar(int intervaloMs);

    QVariant m_attachment; ///< the driver's attachment handle
    std::function<bool()> m_pedido;
    std::mutex m_mutex;
    std::condition_variable m_fim;
    bool m_terminar = false;
    std::atomic<bool> m_cancelou{false};
    std::thread m_vigia;
};

} // namespace platform
