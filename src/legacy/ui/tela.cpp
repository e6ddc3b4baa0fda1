/*
 * Turns commands given as text into calls on Qt widgets: the kind picks a branch, a cast confirms
 * the widget's class where the branch needs one, and the action picks the call. Notices enter
 * through aplicarComando, which finds the control in the TTELA table and hands the rest to
 * GerenciaObjeto. The table holds guarded pointers, so a widget already destroyed arrives as null
 * and its command is dropped. Nothing here changes threads, so calls belong on the GUI thread.
 */
#include "tela.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>

namespace legacy {
namespace {

// QProgressBar ignores a value outside its range: keep it inside.
void posicionar(QProgressBar *bar, int value)
{
    // A bar with the range 0 to 0 is Qt's busy indicator and has no position to set, so it is left
    // alone.
    if (bar->maximum() > bar->minimum())
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

// The tab widget a page belongs to (page -> stacked widget -> tab widget).
QTabWidget *abasDa(QWidget *pagina)
{
    // The search starts at the parent, so a page that is itself a tab widget is not taken for its
    // own owner.
    for (QWidget *w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs;
    return nullptr;
}

} // namespace

QVariant GerenciaObjeto(const QString &tipo, const QString &acao, QWidget *controle, const QVariant &valor)
{
    if (!controle)
        return {};
    if (tipo == QLatin1String("PAGE")) {
        // MUDA_TAB expects the tab widget itself and a page index, while MOSTRA_TAB expects the
        // page and looks up its owner.
        if (auto *tabs = qobject_cast<QTabWidget *>(controle); tabs && acao == QLatin1String("MUDA_TAB"))
            tabs->setCurrentIndex(valor.toInt());
        else if (acao == QLatin1String("MOSTRA_TAB"))
            if (QTabWidget *dono = abasDa(controle))
                dono->setTabVisible(dono->indexOf(controle), valor.toBool());
    } else if (tipo == QLatin1String("BARRA")) {
        if (auto *bar = qobject_cast<QProgressBar *>(controle)) {
            if (acao == QLatin1String("ATRIB_TOTAL")) {
                // A negative total counts as 0. The value is set back explicitly because setRange
                // keeps one that still fits: a bar at 40 given a total of 50 would otherwise start
                // at 40.
                bar->setRange(0, std::max(0, valor.toInt()));
                bar->setValue(0);
            } else if (acao == QLatin1String("ATRIB_PARCIAL")) {
                posicionar(bar, valor.toInt());
            } else if (acao == QLatin1String("INC")) {
                // A reset bar stands one below its minimum. Counting from the minimum makes the
                // first step of a 0 to 10 bar show 1 and not 0.
                posicionar(bar, bar->value() < bar->minimum() ? bar->minimum() + 1 : bar->value() + 1);
            } else if (acao == QLatin1String("PEGA_POSICAO")) {
                // A reset bar, at -1, is reported as 0.
                return std::max(bar->value(), 0);
            }
        }
    } else if (tipo == QLatin1String("LABEL")) {
        if (auto *label = qobject_cast<QLabel *>(controle)) {
            if (acao == QLatin1String("ATRIBUIR"))
                label->setText(valor.toString());
            else if (acao == QLatin1String("PEGA_TEXTO"))
                return label->text();
        }
    } else if (tipo == QLatin1String("EDIT")) {
        if (auto *edit = qobject_cast<QLineEdit *>(controle)) {
            // The edit's text is trimmed, unlike that of a label or combo.
            if (acao == QLatin1String("PEGA_TEXTO"))
                return edit->text().trimmed();
            if (acao == QLatin1String("FOCO"))
                edit->setFocus();
            else if (acao == QLatin1String("ATRIBUI"))
                edit->setText(valor.toString());
        }
    } else if (tipo == QLatin1String("COMBO")) {
        if (auto *combo = qobject_cast<QComboBox *>(controle)) {
            if (acao == QLatin1String("PEGA_INDEX"))
                return combo->currentIndex();
            if (acao == QLatin1String("PEGA_TEXTO"))
                return combo->currentText();
            if (acao == QLatin1String("FOCO"))
                combo->setFocus();
            else if (acao == QLatin1String("MUDA_INDEX"))
                combo->setCurrentIndex(valor.toInt());
            else if (acao == QLatin1String("ADD"))
                combo->addItem(valor.toString());
        }
    } else if (tipo == QLatin1String("CHECKBOX")) {
        if (auto *box = qobject_cast<QAbstractButton *>(controle)) {
            if (acao == QLatin1String("PEGA_CHECKED"))
                return box->isChecked();
            if (acao == QLatin1String("MARCAR"))
                box->setChecked(valor.toBool());
        }
    } else if (tipo == QLatin1String("MEMO")) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(controle)) {
            if (acao == QLatin1String("LIMPAR"))
                memo->clear();
            else if (acao == QLatin1String("ADD"))
                memo->appendPlainText(valor.toString());
        }
    } else if (tipo == QLatin1String("BOTAO")) {
        // No cast here: both actions exist on any QWidget, so this kind also works for controls
        // that are not buttons.
        if (acao == QLatin1String("EXIBE"))
            controle->setVisible(valor.toBool());
        else if (acao == QLatin1String("HABILITA"))
            controle->setEnabled(valor.toBool());
    }
    return {};
}

void aplicarComando(const TTELA &tela, const ComandoTela &comando)
{
    // The result is discarded, so a notice can change a control but not read one.
    GerenciaObjeto(comando.tipo, comando.acao, tela[comando.controle], comando.valor);
}

} // namespace legacy
