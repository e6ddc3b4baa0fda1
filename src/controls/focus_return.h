#pragma once

class QFocusEvent;
class QWidget;

namespace controls {

/// Gives the focus back to an editor whose exit check refused its value.
///
/// Taking the focus back makes the control the user was moving to lose a
/// focus it never really had. Were its own exit check to run then, two
/// editors holding refused values would hand the focus to each other for
/// ever (each check taking it back inside the other's). So while one editor
/// takes the focus back, no other exit check runs, and a second return
/// inside the first does nothing: the focus comes back once per leave.
void devolverFoco(QWidget *editor);

/// The focus out is the user leaving the field, so its exit check runs: not
/// a move to another window, a pop-up or a menu, and not the focus being
/// taken back by another editor.
bool saidaDoCampo(const QFocusEvent *event);

} // namespace controls
