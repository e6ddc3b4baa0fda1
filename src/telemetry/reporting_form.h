#pragma once

#include <QEvent>
#include <QStringList>

class QObject;

namespace telemetry {

/// Class names of the windows whose showing is not reported (`ExcludeNames`):
/// the backdrops and a few windows of the product family's other programs.
const QStringList &ExcludeNames();

/// The class name of a window as reports name it: without its namespace.
QString reportedClassName(const QObject *window);

/// A window built from a declaration is one class of ours standing for many
/// windows: it reports under the declared class name, and only when the
/// declaration says that window reports.
void setReportedClass(QObject *window, const QString &className, bool reports);

/// True unless `className` is, exactly and with its letter case, on the list.
bool reportsShowing(const QString &className);

/// Reports a window's showing as a page view with its class name as page and
/// title. Never throws: telemetry is no concern of the user's.
void reportShowing(const QObject *window);

/// The application's window base (`TForm`): a window derived from
/// TForm<QDialog>, TForm<QWidget> or TForm<QMainWindow> reports every showing
/// once its own show handling is done, unless its class name is excluded.
/// Its constructors are the base's: a window initialises `TForm(parent, ...)`.
/// A window that overrides event() passes events on to TForm's, not Base's.
template <class Base>
class TForm : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent *event) override
    {
        const bool handled = Base::event(event);
        // A spontaneous show is the window coming back from the task bar.
        if (event->type() == QEvent::Show && !event->spontaneous())
            reportShowing(this);
        return handled;
    }
};

} // namespace telemetry
