#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QPointer>
#include <QSize>

class QWidget;

namespace controls {

/// Where an editor's pop-up (calendar, calculator) opens: below the editor,
/// left edges 2 pixels apart, or right-aligned with it when editor x + the
/// needed width passes the desktop's width; above it when editor y + the
/// needed height passes the desktop's height.
QPoint popupPosition(QPoint editorTopLeft, QSize editorSize, QSize popupSize, QSize desktop, QSize needed);

/// Makes an editor's pop-up (calendar, calculator) a window of the editor's
/// own window, its flags kept. A modal window blocks the clicks, the keys
/// and the close button of every window that is not its own: a pop-up of no
/// window, opened from a field of a modal window, could be neither used nor
/// closed.
void popupOfEditorWindow(QWidget *popup, QWidget *editor);

/// The program's one pop-up of a kind, created on first use and made again
/// once the window it belonged to has taken it along; deleted when the
/// application quits.
template <typename T> T *sharedPopup(QPointer<T> &instance)
{
    if (!instance) {
        instance = new T;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, instance, [&instance] { delete instance.data(); });
    }
    return instance;
}

} // namespace controls
