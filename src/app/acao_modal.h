#pragma once

#include "execucoes.h"
#include "form_back.h"

#include <QAction>
#include <QObject>
#include <QWidget>

/// Each time `action` is triggered, a `Janela` is made from its declarations
/// (read afresh: `def()...`, none for a window that needs only its owner)
/// and shown modally over the backdrop. A missing action opens nothing;
/// during a generation the window is refused.
template <class Janela, class... Def>
void ligarJanelaModal(QAction *action, QWidget *owner, Def (*...def)())
{
    if (!action)
        return;
    QObject::connect(action, &QAction::triggered, owner, [owner, def...] {
        if (shell::recusarDuranteGeracao())
            return;
        Janela window(def()..., owner);
        shell::FormBackShowModal(&window);
    });
}
