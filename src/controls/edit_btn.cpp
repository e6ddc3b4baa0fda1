/*
 * Passes what the user types or pastes through the keyPress signal before it reaches the text. A
 * handler gets a pointer to the character and may change it or null it, and the code after each
 * emit acts on what is left. This relies on direct connections, as the pointer is to a local
 * variable. Both the paste shortcut and the menu's paste end in pasteFiltered().
 */
#include "edit_btn.h"

#include "edit_menu.h"
#include "ring_button.h"
#include "window_keys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

using namespace controls;

TEvEditBtn::TEvEditBtn(QWidget *parent) : ButtonEdit(new TEvEditBtnBtn, QStringLiteral("DOTS"), parent)
{
    setShowButton(true);
    setSelectAllOnFirstClick(false);
}

QString TEvEditBtn::filterText(const QString &text)
{
    QString kept;
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n')
            continue;
        emit keyPress(&c);
        if (!c.isNull())
            kept += c;
    }
    return kept;
}

void TEvEditBtn::pasteFiltered()
{
    // insert() works on a read-only line edit too, so the check has to be made here.
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty())
        return;
    insert(filterText(clip));
}

void TEvEditBtn::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered();
        event->accept();
        return;
    }
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && isWindowKey(event->key())) {
        // Enter and Esc are offered as 0x0d and 0x1b. A handler can swap one for the other, and
        // any other result sends nothing to the window.
        QChar c(event->key() == Qt::Key_Escape ? 0x1b : 0x0d);
        emit keyPress(&c);
        if (c == QChar(0x1b) || c == QChar(0x0d))
            postKeyToWindow(this, c == QChar(0x1b) ? Qt::Key_Escape : Qt::Key_Return);
        event->accept();
        return;
    }
    QChar c;
    if (event->key() == Qt::Key_Backspace)
        c = QChar(0x08);
    else if (plain && event->text().size() == 1 && event->text().at(0).isPrint())
        c = event->text().at(0);
    // Arrows, shortcuts and other keys without a printable character skip the filter.
    if (c.isNull()) {
        ButtonEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = c;
    emit keyPress(&c);
    if (c.isNull()) {
        event->accept();
        return;
    }
    // An unchanged character keeps its original event; a replaced one must be inserted by hand.
    if (c == typed) {
        ButtonEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (c == QChar(0x08))
        backspace();
    else if (c.isPrint() && !isReadOnly())
        insert(QString(c));
}

void TEvEditBtn::focusInEvent(QFocusEvent *event)
{
    ButtonEdit::focusInEvent(event);
    // A mouse click is left out because it places the cursor itself.
    if (m_autoSelect && event->reason() != Qt::MouseFocusReason)
        selectAll();
}

void TEvEditBtn::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's paste goes through the key filter too.
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = pasteActionOf(menu)) {
        // Without this the menu's own paste would run as well and insert the text unfiltered.
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TEvEditBtn::pasteFiltered);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
