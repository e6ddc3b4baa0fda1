#pragma once

class QAction;
class QMenu;

namespace controls {

/// The paste action of a line edit's standard context menu: the one named
/// "edit-paste" where Qt names it, else the one whose shortcut is the paste
/// key (Qt 6.4 names none of the menu's actions); null when there is none.
/// An edit that pastes its own way gives this action its own paste.
QAction *pasteActionOf(const QMenu *menu);

} // namespace controls
