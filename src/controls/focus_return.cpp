#include "focus_return.h"

#include "window_keys.h"

#include <QWidget>

namespace controls {

namespace {
// Widgets live on the GUI thread only: one flag serves every editor.
bool g_emDevolucao = false;

struct Devolucao {
    Devolucao() { g_emDevolucao = true; }
    ~Devolucao() { g_emDevolucao = false; }
};
} // namespace

void devolverFoco(QWidget *editor)
{
    if (!editor || g_emDevolucao)
        return;
    const Devolucao emCurso;
    editor->setFocus(Qt::OtherFocusReason);
}

bool saidaDoCampo(const QFocusEvent *event) { return !g_emDevolucao && !focoFoiParaOutraJanela(event); }

} // namespace controls
