/*
 * Turns a caught failure into a queued message when design mode is on.
 */
#include "design_mode.h"

#include "message_sink.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace engine {

bool designMode() { return QCoreApplication::arguments().value(2) == QLatin1String("design"); }

void mostrarExcecao(const QString &text)
{
    if (!designMode() || !qApp)
        return;
    // Queued, so the caller returns at once; text is copied for later.
    QMetaObject::invokeMethod(
        qApp, [text] { shell::messageSink().show({QStringLiteral("Atenção"), text, shell::MessageIcon::Information}); },
        Qt::QueuedConnection);
}

} // namespace engine
