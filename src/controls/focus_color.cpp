/*
 * Highlights the focused control, one at a time, and gives it back its own look afterwards. The
 * application's focusChanged signal leads to focusChanged(), which restores the previous control,
 * finds the real control behind the focused child, filters it and hands it to apply(). The setters
 * that call reapply() take the same path for the widget focused now, so a highlighted palette is
 * always undone before the next one is saved.
 */
#include "focus_color.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

namespace {
// The control behind a focused child (a spin box's line edit, a combo's).
QWidget *controlOf(QWidget *w)
{
    if (!w)
        return nullptr;
    // Only the direct parent is examined. The line edit inside a spin box yields the spin box,
    // while one placed on a form is returned itself.
    if (QWidget *p = w->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QComboBox *>(p))
            return p;
        // Text edits and views take the focus on their viewport's behalf.
        if (qobject_cast<QAbstractScrollArea *>(p) && static_cast<QAbstractScrollArea *>(p)->viewport() == w)
            return p;
    }
    return w;
}
} // namespace

TEvFocusColor::TEvFocusColor(QWidget *owner)
    : QObject(owner), m_color(QApplication::palette().color(QPalette::ToolTipBase)), m_font(owner ? owner->font() : QFont())
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

TEvFocusColor::~TEvFocusColor() { restore(); }

void TEvFocusColor::setChangeColor(bool on) { m_changeColor = on; reapply(); }
void TEvFocusColor::setChangeFont(bool on) { m_changeFont = on; reapply(); }
void TEvFocusColor::setColor(const QColor &c) { m_color = c; reapply(); }
void TEvFocusColor::setFont(const QFont &f) { m_font = f; reapply(); }
void TEvFocusColor::setSpecialControls(const QStringList &classNames) { m_special = classNames; reapply(); }

bool TEvFocusColor::qualifies(const QWidget *w) const
{
    if (!w)
        return false;
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return m_controls & (text->acceptRichText() ? fcRichEdit : fcMemo);
    if (qobject_cast<const QPlainTextEdit *>(w))
        return m_controls & fcMemo;
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return m_controls & fcEdit;
    if (qobject_cast<const QComboBox *>(w))
        return m_controls & fcComboBox;
    if (const auto *list = qobject_cast<const QListView *>(w))
        return m_controls & (list->viewMode() == QListView::IconMode ? fcListView : fcListBox);
    if (qobject_cast<const QTreeView *>(w))
        return m_controls & fcTreeView;
    // The name must match exactly, letter case included; a subclass of a listed class has to be
    // listed too.
    return m_special.contains(QString::fromLatin1(w->metaObject()->className()));
}

void TEvFocusColor::focusChanged(QWidget *now)
{
    restore();
    QWidget *control = controlOf(now);
    if (!control || !qualifies(control))
        return;
    if (!m_changeColor && !m_changeFont)
        return;
    // A control without the property reads as 0, which is why a skip tag of 0 has to switch the
    // test off.
    if (m_skipTag != 0 && control->property("Tag").toInt() == m_skipTag)
        return;
    // Starts as true so that the control is recoloured when no slot is connected.
    bool canChange = true;
    emit changeControl(control, &canChange);
    if (!canChange)
        return;
    apply(control);
}

void TEvFocusColor::apply(QWidget *control)
{
    m_control = control;
    // Both attributes must be read before anything is set, because setPalette and setFont turn
    // them on themselves.
    m_hadPalette = control->testAttribute(Qt::WA_SetPalette);
    m_hadFont = control->testAttribute(Qt::WA_SetFont);
    m_savedPalette = control->palette();
    m_savedFont = control->font();
    if (m_changeColor) {
        QPalette pal = control->palette();
        pal.setColor(QPalette::Base, m_color);
        // Many styles paint a combo box that is not editable with the button colour, where Base
        // alone would not show.
        if (qobject_cast<QComboBox *>(control))
            pal.setColor(QPalette::Button, m_color);
        control->setPalette(pal);
    }
    if (m_changeFont)
        control->setFont(m_font);
    control->update();
}

void TEvFocusColor::restore()
{
    if (!m_control)
        return;
    QWidget *w = m_control;
    // Cleared before the setters below, whose change events could lead back here; a nested call
    // then finds nothing to restore.
    m_control = nullptr;
    // A control with no palette of its own gets an empty one, so it inherits from its parent and
    // the application again. Writing the saved copy back would pin the old colours and ignore
    // later theme changes. The font follows the same rule.
    w->setPalette(m_hadPalette ? m_savedPalette : QPalette());
    w->setFont(m_hadFont ? m_savedFont : QFont());
    w->update();
}

void TEvFocusColor::reapply() { focusChanged(QApplication::focusWidget()); }
