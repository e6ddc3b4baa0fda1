#pragma once

#include "espera_conexao.h"

namespace platform {
class TerminationSignal;
}

/// Waits for a trial attachment to a database server on a thread of its own
/// while the wait window names the server and counts the seconds allowed.
/// The system's termination request ends the program during the wait: the
/// attachment cannot be interrupted, and it holds nothing that needs closing.
class EsperaConexaoJanela : public shell::EsperaDeConexao {
public:
    explicit EsperaConexaoJanela(platform::TerminationSignal *termination) : m_termination(termination) {}
    void esperar(const QString &servidor, int segundos, const std::function<void()> &tentativa) override;

private:
    platform::TerminationSignal *m_termination;
};
