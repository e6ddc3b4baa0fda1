#include "vigia_servidor.h"

#include "firebird_client.h"
#include "ini_paths.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QTimer>
#include <algorithm>

namespace shell {
namespace {

std::atomic<qint64> g_silencioEm{0}; // ms since the epoch
std::atomic<int> g_silencioSegundos{0};
// A silence older than this no longer explains a lost connection.
constexpr qint64 kSilencioRecenteMs = 5 * 60 * 1000;
// What a stop waits for its owner before closing the connection.
constexpr auto kGracaDaParada = std::chrono::milliseconds(2000);

// A server that took the attachment and kept silent.
bool calado(const platform::AttachResult &r) { return !r.ok && r.failure == platform::AttachFailure::NoAnswer; }

// Gone altogether (stopped, out of the network): the connection is dead
// already, and closing it only saves a wait.
bool foraDoAr(const platform::AttachResult &r) { return !r.ok && r.failure == platform::AttachFailure::Unreachable; }

void registrarSilencio(int segundos)
{
    g_silencioSegundos = segundos;
    g_silencioEm = QDateTime::currentMSecsSinceEpoch();
}

// Asks the server of `base`, on an attachment of its own, whether it answers,
// waiting at most `segundos`. A connection opened without the connection
// test's client asks with the system's own.
platform::AttachResult perguntarAoServidor(YearDatabase base, int segundos)
{
    if (base.clientLibrary.isEmpty())
        base.clientLibrary = platform::firebirdClientLibrary(QString(), programFolder()).path;
    return platform::tryAttach(base.clientLibrary, base.path, base.user, base.password, qMax(1, segundos));
}

// Ends a watcher's thread: it is woken and waited for (at most the question
// it may be asking the server).
void encerrar(std::mutex &mutex, std::condition_variable &sinal, bool &fim, std::thread &thread)
{
    {
        const std::lock_guard lock(mutex);
        fim = true;
    }
    sinal.notify_all();
    if (thread.joinable())
        thread.join();
}

} // namespace

VigiaDoServidor::VigiaDoServidor(const QVariant &driverHandle, const YearDatabase &base, int segundos, Modo modo)
    : m_handle(driverHandle), m_base(base), m_segundos(qMax(2, segundos)), m_modo(modo)
{
    if (!servidorDaBase(base.path).isEmpty() && m_handle.isValid())
        m_thread = std::thread([this] { vigiar(); });
}

VigiaDoServidor::VigiaDoServidor(const QSqlDatabase &db, const YearDatabase &base, Modo modo)
    : VigiaDoServidor(db.driver() ? db.driver()->handle() : QVariant(), base, tempoDeConexao(), modo)
{
}

VigiaDoServidor::~VigiaDoServidor()
{
    encerrar(m_mutex, m_sinal, m_fim, m_thread);
    // A cancel sent as the save ended would fail the connection's next call.
    if (m_cancelada)
        platform::discardPendingCancel(m_handle);
}

void VigiaDoServidor::pararLogo()
{
    {
        const std::lock_guard lock(m_mutex);
        m_parar = true;
    }
    m_sinal.notify_all();
}

bool VigiaDoServidor::esperar(std::chrono::milliseconds tempo)
{
    std::unique_lock lock(m_mutex);
    m_sinal.wait_for(lock, tempo, [this] { return m_fim || m_parar; });
    return !m_fim;
}

void VigiaDoServidor::vigiar()
{
    const auto meio = std::chrono::milliseconds(m_segundos * 500);
    QElapsedTimer relogio;
    relogio.start();
    while (esperar(meio)) {
        bool parar = false;
        {
            const std::lock_guard lock(m_mutex);
            parar = m_parar;
        }
        if (parar) {
            // Stopped: a moment for the owner to end, then no more waiting.
            std::unique_lock lock(m_mutex);
            if (!m_sinal.wait_for(lock, kGracaDaParada, [this] { return m_fim; }))
                platform::abortConnection(m_handle);
            return;
        }
        const platform::AttachResult sonda = perguntarAoServidor(m_base, m_segundos / 2);
        {
            const std::lock_guard lock(m_mutex);
            if (m_fim)
                return;
        }
        if (calado(sonda))
            registrarSilencio(m_segundos);
        if (calado(sonda) || foraDoAr(sonda)) {
            platform::abortConnection(m_handle);
            return;
        }
        if (m_modo == Modo::Gravacao && relogio.elapsed() >= qint64(m_segundos) * 1000) {
            m_cancelada = true;
            platform::cancelOperation(m_handle);
            return;
        }
    }
}

VigiaDaThreadPrincipal::VigiaDaThreadPrincipal(QObject *parent) : QObject(parent), m_segundos(qMax(2, tempoDeConexao()))
{
    m_batida = QDateTime::currentMSecsSinceEpoch();
    auto *batida = new QTimer(this);
    connect(batida, &QTimer::timeout, this, [this] { m_batida = QDateTime::currentMSecsSinceEpoch(); });
    batida->start(250);
    m_thread = std::thread([this] { vigiar(); });
}

VigiaDaThreadPrincipal::~VigiaDaThreadPrincipal() { encerrar(m_mutex, m_sinal, m_fim, m_thread); }

void VigiaDaThreadPrincipal::vigiar()
{
    const qint64 meio = qint64(m_segundos) * 500;
    for (;;) {
        {
            std::unique_lock lock(m_mutex);
            if (m_sinal.wait_for(lock, std::chrono::milliseconds(meio / 2), [this] { return m_fim; }))
                return;
        }
        if (QDateTime::currentMSecsSinceEpoch() - m_batida < meio)
            continue;
        // The main thread has stood still: ask the server it may wait on.
        const QList<ConexaoPrincipal> conexoes = conexoesPrincipais();
        const auto remota = std::find_if(conexoes.cbegin(), conexoes.cend(),
                                         [](const ConexaoPrincipal &c) { return !servidorDaBase(c.base.path).isEmpty(); });
        if (remota == conexoes.cend())
            continue;
        const platform::AttachResult sonda = perguntarAoServidor(remota->base, m_segundos / 2);
        {
            const std::lock_guard lock(m_mutex);
            if (m_fim)
                return;
        }
        if (!calado(sonda) && !foraDoAr(sonda))
            continue;
        // Still standing still (a beat since means it was not the server).
        if (QDateTime::currentMSecsSinceEpoch() - m_batida < meio)
            continue;
        if (calado(sonda))
            registrarSilencio(m_segundos);
        for (const ConexaoPrincipal &c : conexoes)
            if (!servidorDaBase(c.base.path).isEmpty())
                platform::abortConnection(c.handle);
    }
}

int tomarSilencioDoServidor()
{
    const qint64 em = g_silencioEm.exchange(0);
    if (em == 0 || QDateTime::currentMSecsSinceEpoch() - em > kSilencioRecenteMs)
        return 0;
    return g_silencioSegundos;
}

QString motivoServidorMudo(int segundos)
{
    return QStringLiteral("o servidor de banco de dados não respondeu em %1 segundos (chave TempoConexao da seção "
                          "[BancoDados] do VORN.INI)")
        .arg(segundos);
}

} // namespace shell
