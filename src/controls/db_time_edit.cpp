/*
 * Binds a masked line edit to one time field through a FieldDataLink. The link's dataChange signal
 * formats the stored value and puts it in behind an input mask, while typed keys ask the link to
 * start editing and each text change then marks the record modified. On leaving, the text is
 * normalised, checked and rewritten before updateRecord is called, and updateData is the callback
 * that writes it. m_settingText separates the editor's own text changes from the user's, and
 * m_focused marks one visit to the field, which a refused time does not end.
 */
#include "db_time_edit.h"

#include "beep.h"
#include "format_settings.h"
#include "time_rules.h"
#include "focus_return.h"
#include "window_keys.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>

using namespace controls;

TEvDBTimeEdit::TEvDBTimeEdit(QWidget *parent) : ButtonEdit(nullptr, QString(), parent), m_link(new FieldDataLink(this))
{
    // The mask is built before dataChange() runs, because dataChange() installs it through
    // setMaskedText(). It has to be rebuilt whenever the seconds flag or the blank character
    // changes, as the two setters do.
    m_mask = EditMask(time_rules::editMask(sep(), m_showSeconds, m_baseChar));
    connect(m_link, &FieldDataLink::dataChange, this, &TEvDBTimeEdit::dataChange);
    connect(m_link, &FieldDataLink::editingChange, this, [this] { setReadOnly(!m_link->editing()); });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText && m_link->editing())
            m_link->modified();
    });
    m_link->setOnUpdateData([this] { return updateData(); });
    dataChange();
    // The editor starts read-only; the editingChange handler above lifts this once the link is
    // editing.
    setReadOnly(true);
}

QChar TEvDBTimeEdit::sep() const { return FormatSettings::system().timeSeparator; }

void TEvDBTimeEdit::setDataSource(QAbstractItemModel *model, const QString &field)
{
    m_link->setDataSource(model);
    m_link->setDataField(field);
}

void TEvDBTimeEdit::setBaseChar(QChar c)
{
    if (c.isNull())
        return;
    m_baseChar = c;
    m_mask = EditMask(time_rules::editMask(sep(), m_showSeconds, m_baseChar));
    dataChange();
}

void TEvDBTimeEdit::setShowSeconds(bool on)
{
    m_showSeconds = on;
    m_mask = EditMask(time_rules::editMask(sep(), m_showSeconds, m_baseChar));
    dataChange();
}

QString TEvDBTimeEdit::maskedText() const
{
    // Under a mask Qt's text() leaves the blanks out, which would lose the position of each digit.
    // displayText() keeps them, and storedText() turns them into spaces.
    return inputMask().isEmpty() ? text() : m_mask.storedText(displayText());
}

QString TEvDBTimeEdit::normalisedText() const { return time_rules::formatStrTime(maskedText(), sep()); }

QTime TEvDBTimeEdit::GetTimeValue() const
{
    const QString n = normalisedText();
    return time_rules::isValidTime(n, sep()) ? time_rules::strToTime24(n, sep()) : QTime(0, 0);
}

void TEvDBTimeEdit::setMaskedText(bool masked, const QString &text)
{
    // The flag covers both calls, since a new mask and a new text can each fire textChanged, which
    // would mark the record modified by merely showing it.
    m_settingText = true;
    setInputMask(masked ? m_mask.qtInputMask() : QString());
    setText(text);
    m_settingText = false;
}

void TEvDBTimeEdit::dataChange()
{
    if (!m_link->hasField()) {
        // Dropping the mask as well leaves the editor truly empty, with no separators on show, and
        // makes maskedText() fall back to the plain text.
        setMaskedText(false, QString());
        return;
    }
    setAlignment(m_link->alignment());
    const QString stored = time_rules::formatDateTime24(m_link->value().toTime(), sep(), m_showSeconds);
    // The stored time takes the same road as typed text, so both are shown by the same rules; a
    // value that fails the check is shown as midnight.
    const QString n = time_rules::formatStrTime(stored, sep());
    const QString shown = time_rules::isValidTime(n, sep())
        ? time_rules::formatDateTime24(time_rules::strToTime24(n, sep()), sep(), m_showSeconds)
        : time_rules::formatDateTime24(QTime(0, 0), sep(), m_showSeconds);
    setMaskedText(true, shown);
    if (hasFocus() && !m_link->editing())
        selectAll();
    update();
}

std::optional<QString> TEvDBTimeEdit::unfocusedText() const
{
    if (!m_link->hasField())
        return QString();
    const QString n = normalisedText();
    // Text that is not yet a valid time is returned as typed, so nothing is hidden from the user.
    if (!time_rules::isValidTime(n, sep()))
        return maskedText();
    return time_rules::formatDateTime24(time_rules::strToTime24(n, sep()), sep(), m_showSeconds);
}

void TEvDBTimeEdit::runTimeError()
{
    // A connected handler replaces the beep; in both cases the text is selected and the focus
    // comes back.
    if (isSignalConnected(QMetaMethod::fromSignal(&TEvDBTimeEdit::timeError)))
        emit timeError();
    else
        beep();
    selectAll();
    controls::devolverFoco(this);
}

bool TEvDBTimeEdit::updateData()
{
    const QString n = normalisedText();
    if (!time_rules::isValidTime(n, sep())) {
        runTimeError();
        return false;
    }
    const QTime t = time_rules::strToTime24(n, sep());
    const QVariant current = m_link->value();
    // A date-and-time field keeps its day: 31/03/2023 07:30 with 08:15 typed becomes 31/03/2023
    // 08:15. When the current day is invalid, 30/12/1899 is used.
    if (current.typeId() == QMetaType::QDateTime) {
        const QDate day = current.toDateTime().date().isValid() ? current.toDateTime().date() : QDate(1899, 12, 30);
        return m_link->write(QDateTime(day, t));
    }
    return m_link->write(t);
}

void TEvDBTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Enter and Esc stay here, unlike the other editors: Esc takes back what
    // was typed in this field, never the window's whole record.
    if (isWindowKey(event->key()) && plain) {
        if (event->key() == Qt::Key_Escape) {
            m_link->reset();
            selectAll();
        }
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0) >= u'0' && typed.at(0) <= u'9';
    // edit() must come before the base class sees the key, because the line edit refuses input
    // while it is read-only.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || (plain && (digit || typed == QString(sep()) || typed == QLatin1String("."))))
        m_link->edit();
    // A period stands for the time separator, which is easier to reach on a numeric keypad. The
    // replacement event goes straight to the base class and its accepted state is copied back.
    if (plain && typed == QLatin1String(".")) {
        QKeyEvent separator(QEvent::KeyPress, int(sep().unicode()), event->modifiers(), QString(sep()));
        ButtonEdit::keyPressEvent(&separator);
        event->setAccepted(separator.isAccepted());
        return;
    }
    ButtonEdit::keyPressEvent(event);
}

void TEvDBTimeEdit::focusInEvent(QFocusEvent *event)
{
    // The stored value is reloaded only at the start of a visit. After a refused time m_focused is
    // still true, so the typed text survives the return of the focus.
    if (!m_focused) {
        m_focused = true;
        m_link->reset();
    }
    ButtonEdit::focusInEvent(event);
    selectAll();
}

void TEvDBTimeEdit::focusOutEvent(QFocusEvent *event)
{
    if (!controls::saidaDoCampo(event)) {
        ButtonEdit::focusOutEvent(event);
        return;
    }
    if (!m_link->hasField()) {
        m_focused = false;
        ButtonEdit::focusOutEvent(event);
        return;
    }
    const QString n = normalisedText();
    if (!time_rules::isValidTime(n, sep())) {
        // Returning without the base call or clearing m_focused keeps the visit open.
        runTimeError();
        return;
    }
    const QString rewritten = time_rules::formatDateTime24(time_rules::strToTime24(n, sep()), sep(), m_showSeconds);
    setText(rewritten);
    // Leaving rewrites the text; in an edited record that is a value to write.
    if (m_link->editing())
        m_link->modified();
    if (!m_link->updateRecord()) {
        selectAll();
        controls::devolverFoco(this);
        return;
    }
    m_focused = false;
    ButtonEdit::focusOutEvent(event);
    update();
    emit exited();
}
