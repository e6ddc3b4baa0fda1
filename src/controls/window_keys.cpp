/*
 * Gives Enter and Escape their window-wide meaning: the default or cancel button is clicked, or
 * the window itself receives the key when it has no such button. An editor calls
 * postKeyToWindow(), which queues actOnWindowKey() for its window.
 */
#include "window_keys.h"

#include <QFocusEvent>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace controls {

namespace {
bool usable(const QAbstractButton *b) { return b->isVisible(); }

QAbstractButton *cancelButton(QWidget *window)
{
    const auto buttons = window->findChildren<QAbstractButton *>();
    // The search also descends into child windows, so the window() test keeps a nested dialog's
    // buttons out. A "Cancel" property takes precedence over a button box's reject role.
    for (QAbstractButton *b : buttons)
        if (b->property("Cancel").toBool() && usable(b) && b->window() == window)
            return b;
    const auto boxes = window->findChildren<QDialogButtonBox *>();
    for (QDialogButtonBox *box : boxes) {
        if (box->window() != window)
            continue;
        const auto inBox = box->buttons();
        for (QAbstractButton *b : inBox)
            if (box->buttonRole(b) == QDialogButtonBox::RejectRole && usable(b))
                return b;
    }
    return nullptr;
}

QPushButton *defaultButton(QWidget *window)
{
    const auto buttons = window->findChildren<QPushButton *>();
    for (QPushButton *b : buttons)
        if (b->isDefault() && usable(b) && b->window() == window)
            return b;
    return nullptr;
}
} // namespace

bool isWindowKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape; }

bool actOnWindowKey(QWidget *window, int key)
{
    if (!window || !isWindowKey(key))
        return false;
    QAbstractButton *button = key == Qt::Key_Escape ? cancelButton(window) : defaultButton(window);
    if (button) {
        // A disabled button still uses up the key, so it does not go on to the window.
        if (button->isEnabled())
            button->click();
        return true;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    // A key event starts out accepted; false means the window's handler ignored it.
    return press.isAccepted();
}

void postKeyToWindow(QWidget *editor, int key)
{
    if (!editor || !isWindowKey(key))
        return;
    QPointer<QWidget> window = editor->window();
    // An editor that is its own window would get its key back.
    if (!window || window == editor)
        return;
    // Queued so that the editor finishes its key handling before a click can close the window. If
    // the window is destroyed meanwhile, the call is dropped.
    QMetaObject::invokeMethod(
        window.data(), [window, key] { actOnWindowKey(window.data(), key); }, Qt::QueuedConnection);
}

bool focoFoiParaOutraJanela(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Tab or mouse focus changes give false.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

} // namespace controls
