/*
 * Works out where an editor's pop-up opens and hands the pop-up over to the editor's window.
 */
#include "popup_position.h"

#include <QWidget>

namespace controls {

QPoint popupPosition(QPoint editorTopLeft, QSize editorSize, QSize popupSize, QSize desktop, QSize needed)
{
    const int x = editorTopLeft.x();
    const int y = editorTopLeft.y();
    // The two axes are decided separately, so a pop-up can be right-aligned and still open below.
    const int left = x + needed.width() > desktop.width() ? x + editorSize.width() - popupSize.width() - 2 : x - 2;
    const int top = y + needed.height() > desktop.height() ? y - popupSize.height() - 2 : y + editorSize.height() - 3;
    return {left, top};
}

void popupOfEditorWindow(QWidget *popup, QWidget *editor)
{
    QWidget *window = editor->window();
    if (popup->parentWidget() == window)
        return;
    popup->hide();
    // The flags are passed on because setParent without them would turn the pop-up into an
    // embedded child widget.
    popup->setParent(window, popup->windowFlags());
}

} // namespace controls
