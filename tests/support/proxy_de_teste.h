#pragma once

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

/// A TCP relay of the test's own on 127.0.0.1 between the program and the
/// Firebird server: the network between a desk and the server, which the
/// test cuts (every connection it carries is reset at once). Connections
/// made after a cut are carried again, as after the network comes back.
class ProxyDeTeste {
public:
    explicit ProxyDeTeste(quint16 portaDoServidor) : m_destino(portaDoServidor)
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = endereco(0);
        if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0
            || ::listen(m_escuta, 16) != 0)
            return;
        socklen_t n = sizeof a;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr *>(&a), &n);
        m_porta = ntohs(a.sin_port);
        m_laco = std::thread([this] { laco(); });
    }
    ~ProxyDeTeste()
    {
        m_fim = true;
        if (m_laco.joinable())
            m_laco.join();
        cortar();
        if (m_escuta >= 0)
            ::close(m_escuta);
    }
    ProxyDeTeste(const ProxyDeTeste &) = delete;
    ProxyDeTeste &operator=(const ProxyDeTeste &) = delete;

    bool ativo() const { return m_porta != 0; }
    /// "127.0.0.1/<port>", as the INI's `Servidor` names a server.
    QString endereco() const { return QStringLiteral("127.0.0.1/%1").arg(m_porta); }

    /// Resets every connection carried now.
    void cortar()
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        for (auto &[a, b] : m_pares) {
            linger l{1, 0}; // close with a reset, as a dropped link is met
            ::setsockopt(a, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::setsockopt(b, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::close(a);
            ::close(b);
        }
        m_pares.clear();
    }
    /// Connections carried now.
    int conexoes()
    {
        std::lock_guard<std::mutex> trava(m_mutex);
        return int(m_pares.size());
    }

private:
    static sockaddr_in endereco(quint16 porta)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(porta);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }

    void laco()
    {
        std::vector<char> bloco(65536);
        while (!m_fim) {
            std::vector<pollfd> fds{{m_escuta, POLLIN, 0}};
            {
                std::lock_guard<std::mutex> trava(m_mutex);
                for (auto &[a, b] : m_pares) {
                    fds.push_back({a, POLLIN, 0});
                    fds.push_back({b, POLLIN, 0});
                }
            }
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            std::lock_guard<std::mutex> trava(m_mutex);
            if (fds[0].revents & POLLIN) {
                const int cliente = ::accept(m_escuta, nullptr, nullptr);
                const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a = endereco(m_destino);
                if (cliente >= 0 && servidor >= 0 && ::connect(servidor, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
                    m_pares.emplace_back(cliente, servidor);
                } else {
                    if (cliente >= 0)
                        ::close(cliente);
                    if (servidor >= 0)
                        ::close(servidor);
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                // A pair cut meanwhile is no longer in the list.
                auto par = std::find_if(m_pares.begin(), m_pares.end(), [&](const std::pair<int, int> &p) {
                    return p.first == fds[i].fd || p.second == fds[i].fd;
                });
                if (par == m_pares.end())
                    continue;
                const int de = fds[i].fd;
                const int para = de == par->first ? par->second : par->first;
                const ssize_t n = ::recv(de, bloco.data(), bloco.size(), 0);
                if (n <= 0 || ::send(para, bloco.data(), size_t(n), MSG_NOSIGNAL) != n) {
                    ::close(par->first);
                    ::close(par->second);
                    m_pares.erase(par);
                }
            }
        }
    }

    quint16 m_destino;
    quint16 m_porta = 0;
    int m_escuta = -1;
    std::atomic<bool> m_fim = false;
    std::mutex m_mutex;
    std::vector<std::pair<int, int>> m_pares;
    std::thread m_laco;
};
