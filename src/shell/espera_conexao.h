#pragma once

#include <QString>
#include <functional>

namespace shell {

/// How a trial attachment to a database server is waited for: a server that
/// takes the connection and keeps silent holds it up to its time limit. The
/// application shows its wait window meanwhile and lets the system's
/// termination request end the program; without one installed the
/// attachment simply runs on the calling thread.
class EsperaDeConexao {
public:
    virtual ~EsperaDeConexao() = default;
    /// Runs `tentativa` and returns once it has ended. `servidor` and
    /// `segundos` are what the wait window tells the user.
    virtual void esperar(const QString &servidor, int segundos, const std::function<void()> &tentativa) = 0;
};

/// Installs the application's way of waiting (nullptr: none).
void setEsperaDeConexao(EsperaDeConexao *espera);

/// Runs `tentativa` through the installed way of waiting.
void esperarConexao(const QString &servidor, int segundos, const std::function<void()> &tentativa);

} // namespace shell
