#include "termination_signal.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifndef Q_OS_WIN
namespace {
// A signal handler may only write to a descriptor: the notifier on the other
// end of the pair delivers the request to the event loop.
int g_pipe[2] = {-1, -1};
// The requests to end: a shutdown or `kill`, Ctrl+C in the terminal that
// started the program, and that terminal closing.
constexpr int kSinais[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kQuantos = int(sizeof kSinais / sizeof kSinais[0]);
struct sigaction g_previous[kQuantos];
// A request the program was started to ignore (`nohup`, a background job
// without job control) stays ignored; SIGTERM is always taken.
bool g_tratado[kQuantos] = {};
// Once a request has been received the program is on its way out.
bool g_recebido = false;

extern "C" void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

bool instalar(int sinal)
{
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(sinal, &action, nullptr) == 0;
}

sigset_t sinaisTratados()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int i = 0; i < kQuantos; ++i)
        if (g_tratado[i])
            sigaddset(&sinais, kSinais[i]);
    return sinais;
}
} // namespace

TerminationSignal::TerminationSignal(QObject *parent) : QObject(parent)
{
    if (g_pipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    for (int i = 0; i < kQuantos; ++i) {
        if (::sigaction(kSinais[i], nullptr, &g_previous[i]) != 0
            || (kSinais[i] != SIGTERM && g_previous[i].sa_handler == SIG_IGN))
            continue;
        g_tratado[i] = instalar(kSinais[i]);
    }
    if (!g_tratado[0]) {
        for (int i = 0; i < kQuantos; ++i)
            if (g_tratado[i])
                ::sigaction(kSinais[i], &g_previous[i], nullptr);
        for (bool &t : g_tratado)
            t = false;
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::readPending);
}

TerminationSignal::AttachGuard::AttachGuard()
{
    if (g_pipe[0] < 0)
        return;
    const sigset_t block = sinaisTratados();
    m_held = ::pthread_sigmask(SIG_BLOCK, &block, nullptr) == 0;
}

void TerminationSignal::restoreHandler()
{
    if (g_pipe[0] < 0)
        return;
    for (int i = 0; i < kQuantos; ++i)
        if (g_tratado[i])
            instalar(kSinais[i]);
}

TerminationSignal::AttachGuard::~AttachGuard()
{
    if (!m_held)
        return;
    restoreHandler();
    const sigset_t block = sinaisTratados();
    ::pthread_sigmask(SIG_UNBLOCK, &block, nullptr);
}

TerminationSignal::~TerminationSignal()
{
    if (!m_notifier)
        return;
    // A program already ending on the first request is not killed half-way
    // (engine shut down in the exit handlers, files being closed) by a second
    // one: further requests are ignored until it exits.
    struct sigaction ignorar = {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    for (int i = 0; i < kQuantos; ++i)
        if (g_tratado[i])
            ::sigaction(kSinais[i], g_recebido ? &ignorar : &g_previous[i], nullptr);
    for (bool &t : g_tratado)
        t = false;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignal::readPending()
{
    char buffer[16];
    bool received = false;
    while (::read(g_pipe[1], buffer, sizeof buffer) > 0)
        received = true;
    if (received) {
        g_recebido = true;
        emit terminationRequested();
    }
}

#else

TerminationSignal::TerminationSignal(QObject *parent) : QObject(parent) {}
TerminationSignal::~TerminationSignal() = default;
TerminationSignal::AttachGuard::AttachGuard() {}
TerminationSignal::AttachGuard::~AttachGuard() {}
void TerminationSignal::restoreHandler() {}
void TerminationSignal::readPending() {}

#endif

} // namespace platform
