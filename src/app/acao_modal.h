#pragma once

#include "form_back.h"

#include <QAction>
#include <QObject>
#include <QWidget>

/// Each time `action` is triggered, a `Janela` is made from its declarations
/// (read afresh: `def()...`, none for a window that needs only its owner)
/// and shown modally over the backdrop. A missing action opens nothing.
template <class Janela, class... Def>
void ligarJanelaModal(QAction *action, QWidget *owner, Def (*...def)())
{
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, owner, [owner, def...] {
        Janela window(def()..., owner);
        shell::FormBackShowModal(&window);
    });
}
