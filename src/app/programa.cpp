#include "programa.h"

#include "analytics.h"
#include "espera_conexao_janela.h"
#include "execucoes.h"
#include "kalde_application.h"
#include "main_window.h"
#include "message_box_sink.h"
#include "termination.h"
#include "termination_signal.h"
#include "vigia_servidor.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Every run ends before the windows and connections go: the database engine
// shuts down in the exit handlers, under any connection still in use.
// A run that does not stop in time is left behind without the exit handlers
// (they would crash under it); its files are written under temporary names,
// so it leaves no half file under a final name.
void terminarExecucoes(int status)
{
    shell::pedirParadaDasExecucoes();
    if (shell::aguardarExecucoes(QDeadlineTimer(shell::kEsperaPelasExecucoesMs)))
        return;
    std::fputs("KALDE2023: uma geração, importação ou leitura não parou a tempo; o programa sai sem esperar por ela.\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(status);
}

} // namespace

int executarPrograma(KaldeApplication &app, const std::function<void(TFrmPrincipalKALDE &)> &aoMostrar)
{
    MessageBoxSink sink;
    shell::setMessageSink(&sink);
    shell::setTerminationHandler([] { QTimer::singleShot(0, qApp, [] { qApp->exit(1); }); });
    // No call of the windows waits past TempoConexao on a server that keeps
    // silent.
    const shell::VigiaDaThreadPrincipal vigia;
    // A shutdown or `kill` ends the program the way "Sair" does: the runs are
    // asked to stop, the event loops end, the windows and the database
    // connections are closed. A request that arrives during start-up ends the
    // loop of a message box, not the main loop that has not begun yet: it is
    // remembered.
    platform::TerminationSignal termination;
    bool terminated = false;
    QObject::connect(&termination, &platform::TerminationSignal::terminationRequested, qApp, [&terminated] {
        terminated = true;
        shell::pedirParadaDasExecucoes();
        QCoreApplication::exit(0);
    });

    // A database server that keeps silent is waited for with the wait window
    // up, and the termination request still ends the program.
    EsperaConexaoJanela espera(&termination);
    shell::setEsperaDeConexao(&espera);
    struct SemEspera {
        ~SemEspera() { shell::setEsperaDeConexao(nullptr); }
    } semEspera;

    std::unique_ptr<TFrmPrincipalKALDE> window;
    try {
        window = std::make_unique<TFrmPrincipalKALDE>(app.arguments());
    } catch (const std::exception &error) {
        KaldeApplication::handleException(error);
        shell::setMessageSink(nullptr);
        return 1;
    }
    if (window->startupFailed() || shell::terminationRequested()) {
        shell::setMessageSink(nullptr);
        return 1;
    }
    if (terminated) {
        shell::setMessageSink(nullptr);
        return 0;
    }
    sink.setMainWindow(window.get());
    // Made once the client record is loaded: it gives the location of the hits.
    telemetry::Analytics();
    // Without a window manager "maximised" means nothing: start at full size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    if (aoMostrar)
        aoMostrar(*window);
    const int code = app.exec();
    terminarExecucoes(code);
    telemetry::shutdownAnalytics();
    shell::setMessageSink(nullptr);
    return code;
}
