#include "kalde_application.h"

#include "data_modules.h"
#include "error_translation.h"
#include "exception_handler.h"
#include "message_sink.h"
#include "reconexao.h"
#include "single_line.h"
#include "termination.h"
#include "traducoes_qt.h"

#include <cstdio>

#include <QLocale>

KaldeApplication::KaldeApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("TCE-CE [2023]"));
    // Dates, numbers and messages are Brazilian whatever the machine says.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's own buttons and dialogs in the user's language too; without the
    // translation file they stay in English and the program goes on.
    if (const QString falta = carregarTraducoesQt(*this); !falta.isEmpty())
        std::fprintf(stderr, "KALDE2023: %s\n", qPrintable(falta));
    shell::setExceptionHandler(&KaldeApplication::handleException);
    // A pasted text of several lines never reaches a one-line field whole.
    new controls::SingleLineEdits(this);
}

bool KaldeApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        handleException(error);
    } catch (...) {
        handleException(std::runtime_error("Erro desconhecido"));
    }
    return false;
}

void KaldeApplication::handleException(const std::exception &error)
{
    // The server restarted or the network dropped: said once, reconnected,
    // and what was under way is reported as not done.
    if (shell::tratarConexaoPerdida(QString::fromUtf8(error.what()),
                                    QStringLiteral("A operação em andamento não foi concluída.")))
        return;
    const shell::ErrorOutcome outcome = shell::translateException(error);
    for (const shell::UserMessage &message : outcome.messages)
        shell::messageSink().show(message);
    if (outcome.reconnect && shell::dm()) {
        // The reopening runs the connection test again; its own failure is
        // reported by the test and not translated a second time.
        try {
            shell::dm()->reconnect();
        } catch (const std::exception &) {
        }
    }
    if (outcome.terminate)
        shell::requestTermination();
}
