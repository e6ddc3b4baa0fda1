/*
 * Turns the raw text of a masked date field into a checked date, while derived editors decide
 * where the date is kept. Reading runs from maskedText through normalisedText into the date_rules
 * functions, so GetDateValue, refusedDate and exitText judge the same string. Text that must not
 * count as a change goes in through setMaskedText. m_mask is a cached form of editMask() and has
 * to be rebuilt when the blank character or the century setting changes.
 */
#include "date_edit_base.h"

#include "beep.h"
#include "date_rules.h"
#include "format_settings.h"
#include "popup_position.h"
#include "ring_button.h"
#include "focus_return.h"
#include "window_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScreen>

namespace controls {

namespace {
QDate &todayOverride()
{
    // One value shared by the date editors of the whole process; while it is null, today() reads
    // the clock.
    static QDate d;
    return d;
}
} // namespace

DateEditBase::DateEditBase(RingButton *button, const QString &defaultGlyph, QWidget *parent)
    : ButtonEdit(button, defaultGlyph, parent)
{
    m_mask = EditMask(editMask());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (m_settingText)
            return;
        onTextChanged();
        emit change();
    });
}

void DateEditBase::setTodayOverride(QDate today) { todayOverride() = today; }
QDate DateEditBase::today() { return todayOverride().isValid() ? todayOverride() : QDate::currentDate(); }

QChar DateEditBase::sep() const { return FormatSettings::system().dateSeparator; }

void DateEditBase::setBaseChar(QChar c)
{
    if (c.isNull() || c == m_baseChar)
        return;
    m_baseChar = c;
    // Rebuilt before refreshText, which may apply m_mask again and would otherwise use the old
    // one.
    m_mask = EditMask(editMask());
    refreshText();
}

void DateEditBase::setCentury(bool on)
{
    if (on == m_century)
        return;
    m_century = on;
    m_mask = EditMask(editMask());
    refreshText();
}

void DateEditBase::setOverCentury(int pivot)
{
    if (pivot >= 0 && pivot <= 99)
        m_overCentury = pivot;
}

QString DateEditBase::editMask() const { return date_rules::editMask(sep(), m_century, m_baseChar); }
QString DateEditBase::formatMask() const { return date_rules::formatMask(sep(), m_century); }

QString DateEditBase::maskedText() const
{
    // Under a mask QLineEdit::text() drops unfilled positions, so displayText(), which keeps them,
    // is the source.
    return inputMask().isEmpty() ? text() : m_mask.storedText(displayText());
}

QString DateEditBase::normalisedText() const
{
    return date_rules::formatStrDate(maskedText(), sep(), m_overCentury, today());
}

bool DateEditBase::refusedDate() const
{
    const QString n = normalisedText();
    return !date_rules::isEmptyDate(n) && !acceptable(n);
}

QDate DateEditBase::GetDateValue() const { return date_rules::dateOf(normalisedText(), today()); }

void DateEditBase::setMaskedText(bool masked, const QString &text)
{
    // Both calls below can emit textChanged, so the flag spans them. The mask goes first because
    // setText fits the text to the mask in force.
    m_settingText = true;
    setInputMask(masked ? m_mask.qtInputMask() : QString());
    setText(text);
    m_settingText = false;
}

void DateEditBase::runDateError()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&DateEditBase::dateError)))
        emit dateError();
    else
        beep();
    selectAll();
    controls::devolverFoco(this);
}

std::optional<QString> DateEditBase::exitText()
{
    const QString n = normalisedText();
    // An empty string is an accepted exit, unlike nullopt. With AssumeDefault and today
    // 10/03/2024, "05/00/0000" becomes "05/03/2024".
    if (date_rules::isEmptyDate(n))
        return QString();
    if (acceptable(n))
        return date_rules::assumeDefaultDate(n, sep(), m_century, today());
    return std::nullopt;
}

bool DateEditBase::acceptable(const QString &normalised) const
{
    // Completing fills in what is missing; a date that does not exist
    // (31/02/2023) is refused, never turned into another one.
    return date_rules::isValidDate(normalised, today())
        || (m_assumeDefault && date_rules::isCompletableDate(normalised, today()));
}

void DateEditBase::keyPressEvent(QKeyEvent *event)
{
    if (isWindowKey(event->key()) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        windowKey(event);
        return;
    }
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (typed == QLatin1String("c") || typed == QLatin1String("C"))) {
        if (button()->isEnabled())
            button()->click();
        event->accept();
        return;
    }
    if (plain && typed == QLatin1String(".")) {
        // The replacement event goes straight to QLineEdit, so it does not come back through this
        // method even when the separator is itself a full stop.
        QKeyEvent separator(QEvent::KeyPress, int(sep().unicode()), event->modifiers(), QString(sep()));
        beginEdit();
        QLineEdit::keyPressEvent(&separator);
        event->setAccepted(separator.isAccepted());
        return;
    }
    const bool digit = typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
    // beginEdit must run before the line edit sees the key, since an override may first have to
    // lift the read-only state. Cursor keys start no edit.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || (plain && (digit || typed == QString(sep()))))
        beginEdit();
    QLineEdit::keyPressEvent(event);
}

void DateEditBase::placePopup(QWidget *popup, QSize needed)
{
    popupOfEditorWindow(popup, this);
    const QPoint at = mapToGlobal(QPoint(0, 0));
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen->availableGeometry();
    // The position is worked out relative to the screen's free area: with that area starting at x
    // 1920, an editor at x 2000 is passed as 80, and the offset is added back afterwards.
    const QPoint local = popupPosition(at - desk.topLeft(), size(), popup->size(), desk.size(), needed);
    popup->move(local + desk.topLeft());
}

} // namespace controls
