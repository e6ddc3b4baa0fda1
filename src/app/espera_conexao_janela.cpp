#include "espera_conexao_janela.h"

#include "aguarde.h"
#include "execucoes.h"
#include "gauge.h"
#include "termination_signal.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <thread>

void EsperaConexaoJanela::esperar(const QString &servidor, int segundos, const std::function<void()> &tentativa)
{
    std::atomic<bool> terminou = false;
    std::thread trabalho([&] {
        tentativa();
        terminou = true;
    });

    Tfrmaguarde janela;
    janela.pST()->setText(QStringLiteral("Aguarde...\rConectando ao servidor de banco de dados\r%1\r(até %2 segundos)")
                              .arg(servidor)
                              .arg(segundos));
    janela.PROGRESS()->setMaxValue(segundos);
    janela.PROGRESS()->setProgress(0);
    janela.show();

    QEventLoop loop;
    bool interrompida = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, &loop, [&] {
        // The client puts its own handler in place while it attaches.
        platform::TerminationSignal::restoreHandler();
        janela.PROGRESS()->setProgress(int(std::min<qint64>(relogio.elapsed() / 1000, segundos)));
        if (terminou)
            loop.quit();
    });
    if (m_termination)
        QObject::connect(m_termination, &platform::TerminationSignal::terminationRequested, &loop, [&] {
            interrompida = true;
            loop.quit();
        });
    passo.start(100);
    while (!terminou && !interrompida)
        loop.exec();
    passo.stop();
    janela.hide();

    if (!terminou) {
        // Asked to end while the attachment goes on: the runs (if any) stop
        // and are waited for; the attachment is left behind, so the program
        // leaves without the exit handlers, which would wait for it.
        shell::pedirParadaDasExecucoes();
        shell::aguardarExecucoes(QDeadlineTimer(5000));
        std::_Exit(0);
    }
    trabalho.join();
}
