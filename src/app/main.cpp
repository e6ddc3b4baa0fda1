#include "analytics.h"
#include "kalde_application.h"
#include "main_window.h"
#include "message_box_sink.h"
#include "termination.h"
#include "termination_signal.h"
#include "time_zone.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

int main(int argc, char **argv)
{
    // Before any thread: the environment is not safe to change afterwards.
    platform::fixLocalTimeZone();
    KaldeApplication app(argc, argv);
    MessageBoxSink sink;
    shell::setMessageSink(&sink);
    shell::setTerminationHandler([] { QTimer::singleShot(0, qApp, [] { qApp->exit(1); }); });
    // A shutdown or `kill` ends the program the way "Sair" does: the event
    // loops end, the windows and the database connections are closed.
    // A request that arrives during start-up ends the loop of a message box,
    // not the main loop that has not begun yet: it is remembered.
    platform::TerminationSignal termination;
    bool terminated = false;
    QObject::connect(&termination, &platform::TerminationSignal::terminationRequested, qApp, [&terminated] {
        terminated = true;
        QCoreApplication::exit(0);
    });

    std::unique_ptr<TFrmPrincipalKALDE> window;
    try {
        window = std::make_unique<TFrmPrincipalKALDE>(app.arguments());
    } catch (const std::exception &error) {
        KaldeApplication::handleException(error);
        return 1;
    }
    if (window->startupFailed() || shell::terminationRequested())
        return 1;
    if (terminated)
        return 0;
    sink.setMainWindow(window.get());
    // Made once the client record is loaded: it gives the location of the hits.
    telemetry::Analytics();
    // Without a window manager "maximised" means nothing: start at full size.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    const int code = app.exec();
    telemetry::shutdownAnalytics();
    shell::setMessageSink(nullptr);
    return code;
}
