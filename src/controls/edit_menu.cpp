#include "edit_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace controls {

QAction *pasteActionOf(const QMenu *menu)
{
    if (!menu)
        return nullptr;
    if (auto *named = menu->findChild<QAction *>(QStringLiteral("edit-paste")))
        return named;
    // The standard menu writes each shortcut after a tab in the action's text.
    const QString paste = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction *action : menu->actions())
        if (!paste.trimmed().isEmpty() && action->text().endsWith(paste))
            return action;
    return nullptr;
}

} // namespace controls
