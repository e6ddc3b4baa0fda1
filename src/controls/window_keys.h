#pragma once

class QFocusEvent;
class QWidget;

namespace controls {

/// Enter and Esc typed in an editor act on its window, the way a form's
/// default and cancel buttons answer them:
/// - Enter clicks the window's default push button (QPushButton::isDefault);
/// - Esc clicks its cancel button: a button carrying the dynamic property
///   "Cancel" set to true, or the reject button of a QDialogButtonBox;
/// - otherwise the key goes to the window itself (a QDialog rejects on Esc).
/// Returns whether a button or the window took the key.
bool actOnWindowKey(QWidget *window, int key);

/// Posts Enter or Esc from an editor to its window: the window acts on it
/// once control returns to the event loop, after the editor's own handling.
void postKeyToWindow(QWidget *editor, int key);

/// Enter, Return or Esc without Alt or Ctrl.
bool isWindowKey(int key);

/// The focus went to another window, a pop-up or a menu: for the editors
/// that is not leaving the field, so its exit checks do not run.
bool focoFoiParaOutraJanela(const QFocusEvent *event);

} // namespace controls
