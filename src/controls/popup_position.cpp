#include "popup_position.h"

namespace controls {

QPoint popupPosition(QPoint editorTopLeft, QSize editorSize, QSize popupSize, QSize desktop, QSize needed)
{
    const int x = editorTopLeft.x();
    const int y = editorTopLeft.y();
    const int left = x + needed.width() > desktop.width() ? x + editorSize.width() - popupSize.width() - 2 : x - 2;
    const int top = y + needed.height() > desktop.height() ? y - popupSize.height() - 2 : y + editorSize.height() - 3;
    return {left, top};
}

} // namespace controls
