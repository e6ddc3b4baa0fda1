#pragma once

#include "year_database.h"

#include <QObject>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace shell {

/// Bounds the waits on a database server while it lives: every half of
/// `segundos` it asks the server, on a short attachment of its own, whether
/// it still answers. A server that took the connection and keeps silent (a
/// cable pulled, a frozen server) would keep the call waiting for minutes;
/// the connection is then closed on the client side, so that the call fails
/// as a lost connection does. In a save (`Gravacao`), a call still waiting
/// after `segundos` on a server that answers waits on another desk's
/// unfinished change: it is cancelled. Does nothing for a local file.
class VigiaDoServidor {
public:
    enum class Modo { Execucao, Gravacao };

    VigiaDoServidor(const QVariant &driverHandle, const YearDatabase &base, int segundos, Modo modo);
    /// Watches `db`'s connection to `base` (the connection's own database).
    VigiaDoServidor(const QSqlDatabase &db, const YearDatabase &base, Modo modo);
    ~VigiaDoServidor();

    VigiaDoServidor(const VigiaDoServidor &) = delete;
    VigiaDoServidor &operator=(const VigiaDoServidor &) = delete;

    /// The owner is being stopped: unless it ends within a moment, its
    /// connection is closed without asking the server, whose answer a stop
    /// need not wait for.
    void pararLogo();

private:
    void vigiar();
    bool esperar(std::chrono::milliseconds tempo);

    QVariant m_handle;
    YearDatabase m_base;
    int m_segundos = 30;
    Modo m_modo = Modo::Execucao;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_fim = false;
    bool m_parar = false;
    /// A cancel was sent: one that found no statement must not reach the
    /// connection's next call.
    std::atomic<bool> m_cancelada{false};
    std::thread m_thread;
};

/// Bounds the main thread's waits on the database server, wherever they
/// are: a timer of the main thread beats while its event loop turns; when it
/// has not beaten for half of `TempoConexao`, the thread may be waiting on
/// the server, which is asked, on a short attachment of its own, whether it
/// answers. When it does not, the main thread's connections are closed on
/// the client side, so that the call fails as a lost connection does. The
/// program makes one at start-up.
class VigiaDaThreadPrincipal : public QObject {
public:
    explicit VigiaDaThreadPrincipal(QObject *parent = nullptr);
    ~VigiaDaThreadPrincipal() override;

private:
    void vigiar();

    int m_segundos = 30;
    std::atomic<qint64> m_batida{0}; // ms since the epoch of the last beat
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_fim = false;
    std::thread m_thread;
};

/// Seconds of the silence that last made a watcher close a connection,
/// once: the first message of that lost connection says the server did not
/// answer, not only what the client met; 0 when none is left to say (or it
/// is older than a few minutes).
int tomarSilencioDoServidor();

/// "o servidor de banco de dados não respondeu em N segundos (chave
/// TempoConexao ...)": the cause of a connection closed for silence.
QString motivoServidorMudo(int segundos);

} // namespace shell
