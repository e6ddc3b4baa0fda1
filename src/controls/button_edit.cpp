/*
 * Lays a small button inside a line edit and keeps its place, visibility and enabled state in step
 * with the edit. Changes of size or of ShowButton lead to one layout routine, while changes of the
 * enabled state lead to one refresh routine. Painting is taken over only while the edit has no
 * focus and a subclass supplies a text. Focus and mouse events share a flag that tells the click
 * which gave the focus from later ones.
 */
#include "button_edit.h"

#include "glyphs.h"
#include "ring_button.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace controls {

ButtonEdit::ButtonEdit(RingButton *button, const QString &defaultGlyph, QWidget *parent)
    : QLineEdit(parent), m_button(button), m_defaultGlyph(defaultGlyph)
{
    if (m_button) {
        m_button->setParent(this);
        m_button->setGlyph(controls::glyph(defaultGlyph));
        connect(m_button, &QAbstractButton::clicked, this, &ButtonEdit::buttonClicked);
    }
    layoutButton();
}

void ButtonEdit::setShowButton(bool on)
{
    m_showButton = on;
    layoutButton();
}

void ButtonEdit::setEnabledBtn(bool on)
{
    m_enabledBtn = on;
    refreshButton();
}

QString ButtonEdit::hintBtn() const { return m_button ? m_button->toolTip() : QString(); }

void ButtonEdit::setHintBtn(const QString &hint)
{
    if (m_button)
        m_button->setToolTip(hint);
}

QPixmap ButtonEdit::glyph() const { return m_button ? m_button->glyph() : QPixmap(); }

void ButtonEdit::setGlyph(const QPixmap &glyph)
{
    if (m_button)
        m_button->setGlyph(glyph.isNull() ? controls::glyph(m_defaultGlyph) : glyph);
}

// The result is relative to the client area: a client of 116 by 20 gives x 96, y 0 and a side of
// 20.
QRect ButtonEdit::buttonRect(QSize client)
{
    const int side = client.height();
    return {client.width() - side, 0, side, side};
}

void ButtonEdit::buttonClicked()
{
    if (!m_button || !m_button->isEnabled())
        return;
    // Connecting any receiver to btnClick() replaces the default action; the two never both run.
    if (isSignalConnected(QMetaMethod::fromSignal(&ButtonEdit::btnClick)))
        emit btnClick();
    else
        defaultAction();
}

void ButtonEdit::refreshButton()
{
    // Both conditions are needed: a disabled edit keeps its button disabled whatever a subclass's
    // buttonMayEnable() says.
    if (m_button)
        m_button->setEnabled(isEnabled() && buttonMayEnable());
}

void ButtonEdit::layoutButton()
{
    if (!m_button)
        return;
    if (!m_showButton) {
        m_button->setGeometry(0, 0, 0, 0);
        m_button->hide();
        setTextMargins(0, 0, 0, 0);
        return;
    }
    const int fw = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const QRect client = rect().adjusted(fw, fw, -fw, -fw);
    // Moves the square from client to widget coordinates. With a frame of 2, an edit of 120 by 24
    // has a client of 116 by 20, so the button lands at x 98, y 2 and the right text margin
    // becomes 22.
    const QRect r = buttonRect(client.size()).translated(client.topLeft());
    m_button->setGeometry(r);
    m_button->show();
    setTextMargins(0, 0, r.width() + 2, 0);
}

void ButtonEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    layoutButton();
}

void ButtonEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // This event also arrives when a parent widget is enabled or disabled.
    if (event->type() == QEvent::EnabledChange)
        refreshButton();
}

void ButtonEdit::paintEvent(QPaintEvent *event)
{
    // With the focus the normal painting always runs, so the user edits the real text and sees its
    // caret and selection.
    const std::optional<QString> own = hasFocus() ? std::nullopt : unfocusedText();
    if (!own) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    p.setPen(isEnabled() ? palette().color(QPalette::Text) : QColor(128, 128, 128));
    p.setFont(font());
    p.drawText(r, int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, *own);
}

void ButtonEdit::focusInEvent(QFocusEvent *event)
{
    // The click that gives the focus arrives after it.
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
}

void ButtonEdit::mousePressEvent(QMouseEvent *event)
{
    const bool first = m_focusedByClick;
    m_focusedByClick = false;
    // The base class places the caret and drops any selection, so selectAll() has to come after
    // it. Later clicks find the flag cleared and just move the caret.
    QLineEdit::mousePressEvent(event);
    if (first && m_selectAllOnFirstClick && event->button() == Qt::LeftButton)
        selectAll();
}

} // namespace controls
