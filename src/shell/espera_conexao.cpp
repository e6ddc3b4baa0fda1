/*
 * Holds one borrowed waiter pointer, looked up at each call; whoever installs it must keep the
 * object alive until it is replaced or cleared.
 */
#include "espera_conexao.h"

namespace shell {
namespace {
EsperaDeConexao *g_espera = nullptr;
} // namespace

void setEsperaDeConexao(EsperaDeConexao *espera) { g_espera = espera; }

void esperarConexao(const QString &servidor, int segundos, const std::function<void()> &tentativa)
{
    if (g_espera)
        g_espera->esperar(servidor, segundos, tentativa);
    else
        tentativa();
}

} // namespace shell
