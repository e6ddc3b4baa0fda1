/*
 * Edits one numeric model field as text, with number_rules deciding what a key or a paste may do
 * to it. The link's dataChange fills the text, and updateData writes the parsed number back after
 * a range check. User changes reach the link as modified() only while it is editing and
 * m_settingText is off. Keys, paste and calculator results therefore ask for edit mode before they
 * touch the text. Leaving is refused, with the focus taken back, when the range check or the
 * record update fails.
 */
#include "db_num_edit.h"

#include "beep.h"
#include "edit_menu.h"
#include "format_settings.h"
#include "number_rules.h"
#include "ring_button.h"
#include "focus_return.h"
#include "window_keys.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>

using namespace controls;

namespace {
QChar decimalSeparator() { return FormatSettings::system().decimalSeparator; }
} // namespace

TEvDBNumEdit::TEvDBNumEdit(QWidget *parent)
    : ButtonEdit(new TEvBtnDBNumEdit, QStringLiteral("DBNUMED_CALC"), parent), m_link(new FieldDataLink(this))
{
    connect(m_link, &FieldDataLink::dataChange, this, &TEvDBNumEdit::dataChange);
    connect(m_link, &FieldDataLink::editingChange, this, [this] { setReadOnly(!m_link->editing()); });
    // Text set by dataChange is skipped here; otherwise showing a field would mark it as modified.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_settingText && m_link->editing())
            m_link->modified();
    });
    m_link->setOnUpdateData([this] { return updateData(); });
    dataChange();
    setReadOnly(true);
}

void TEvDBNumEdit::setDataSource(QAbstractItemModel *model, const QString &field)
{
    m_link->setDataSource(model);
    m_link->setDataField(field);
}

void TEvDBNumEdit::setDecimals(int decimals)
{
    // The text is rebuilt from the field's value, so it takes the new number of decimals at once.
    m_decimals = std::clamp(decimals, 0, 255);
    dataChange();
}

void TEvDBNumEdit::setShowSeparator(bool on)
{
    m_showSeparator = on;
    // A repaint is enough: the setting is read only in unfocusedText, and the text itself does not
    // change.
    update();
}

void TEvDBNumEdit::setMaxLengthValue(int length)
{
    m_maxLength = std::max(0, length);
    // 0 means no limit of its own, for which QLineEdit's default of 32767 is restored.
    setMaxLength(m_maxLength == 0 ? 32767 : m_maxLength);
}

double TEvDBNumEdit::GetValue() const { return number_rules::strToValue(text(), decimalSeparator()); }

void TEvDBNumEdit::dataChange()
{
    m_settingText = true;
    if (!m_link->hasField()) {
        setText(QString());
    } else {
        setAlignment(m_link->alignment());
        // A null field is shown as zero, not as an empty text.
        const double v = m_link->isNull() ? 0.0 : m_link->value().toDouble();
        const FormatSettings fs = FormatSettings::system();
        // Thousands separators are left out while the user can type into the text, and put in
        // otherwise.
        setText(hasFocus() && m_link->canModify() ? number_rules::formatFixed(v, m_decimals, fs.decimalSeparator)
                                                 : number_rules::formatNumber(v, m_decimals, fs.decimalSeparator,
                                                                              fs.thousandSeparator));
        if (hasFocus() && !m_link->editing())
            selectAll();
    }
    m_settingText = false;
    refreshButton();
    update();
}

std::optional<QString> TEvDBNumEdit::unfocusedText() const
{
    if (!m_link->active())
        return QString();
    const FormatSettings fs = FormatSettings::system();
    return m_showSeparator ? number_rules::formatNumber(GetValue(), m_decimals, fs.decimalSeparator, fs.thousandSeparator)
                           : number_rules::formatFixed(GetValue(), m_decimals, fs.decimalSeparator);
}

bool TEvDBNumEdit::buttonMayEnable() const { return m_link->hasField() && enabledBtn(); }

bool TEvDBNumEdit::characterFits(QChar c) const
{
    const int margin = 2;
    const int buttonWidth = showButton() ? button()->width() : 0;
    // Pixels left for one more character. With a width of 100, a button of 20 and a text of 60,
    // 100 - 20 - 4 - 60 - 3 leaves 13, so a character up to 13 wide fits.
    const int room = width() - buttonWidth - 2 * margin - fontMetrics().horizontalAdvance(text()) - 3;
    return room >= fontMetrics().horizontalAdvance(c);
}

void TEvDBNumEdit::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // Enter and Esc are passed to the window; Esc also resets the link, dropping the pending edit.
    if (isWindowKey(k) && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        postKeyToWindow(this, k);
        if (k == Qt::Key_Escape) {
            m_link->reset();
            selectAll();
        }
        event->accept();
        return;
    }
    // Editing shortcuts are turned into their ASCII control codes, so keyPress gets one character
    // for typing, Backspace, copy, paste and cut alike. A key that stays null is not its concern.
    QChar key;
    if (k == Qt::Key_Backspace)
        key = QChar(0x08);
    else if (event->matches(QKeySequence::Copy))
        key = QChar(0x03);
    else if (event->matches(QKeySequence::Paste))
        key = QChar(0x16);
    else if (event->matches(QKeySequence::Cut))
        key = QChar(0x18);
    else if (!ctrl && event->text().size() == 1 && event->text().at(0).isPrint())
        key = event->text().at(0);
    if (key.isNull()) {
        // Navigation and other keys; Delete starts editing first.
        if (k == Qt::Key_Delete || (k == Qt::Key_Insert && (event->modifiers() & Qt::ShiftModifier)))
            m_link->edit();
        ButtonEdit::keyPressEvent(event);
        return;
    }

    // A snapshot of the editor: keyPress decides from these values alone and the result is applied
    // below. A selectionStart of -1 means nothing is selected.
    number_rules::KeyState state;
    state.text = text();
    state.cursor = cursorPosition();
    state.selectionStart = hasSelectedText() ? selectionStart() : -1;
    state.selectionLength = hasSelectedText() ? int(selectedText().size()) : 0;
    state.decimals = m_decimals;
    state.decimalSeparator = decimalSeparator();
    state.fits = characterFits(key);
    state.buttonEnabled = button()->isEnabled();
    const number_rules::KeyOutcome out = number_rules::keyPress(state, key);
    // Accepted before the outcome is known, so a refused key does not travel on to the parent
    // widget.
    event->accept();

    switch (out.action) {
    case number_rules::KeyOutcome::OpenCalculator:
        button()->click();
        return;
    case number_rules::KeyOutcome::Refuse:
        if (out.beep)
            beep();
        return;
    case number_rules::KeyOutcome::Reset:
        m_link->reset();
        selectAll();
        return;
    default:
        break;
    }
    // Edit mode is requested first, because a granted request clears the read-only state tested
    // next. If it is still read-only, only copying goes on.
    if (out.startsEdit || out.textChanged)
        m_link->edit();
    if (isReadOnly() && key != QChar(0x03))
        return;
    // The rules may rewrite the text and still let the key through, so the cursor is placed before
    // the key is handled below. Swallow means the rewrite was the whole effect.
    if (out.textChanged) {
        setText(out.text);
        setCursorPosition(out.cursor);
    }
    if (out.action == number_rules::KeyOutcome::Swallow)
        return;
    if (key == QChar(0x16)) {
        pasteNumber();
        return;
    }
    // Of the control codes, Backspace, copy and cut are left to the base editor.
    if (key.unicode() < 0x20) {
        ButtonEdit::keyPressEvent(event);
        return;
    }
    // The character comes from the outcome, not the event, as the rules may have replaced it.
    // insert() also replaces a selection.
    insert(QString(out.key));
}

void TEvDBNumEdit::pasteNumber()
{
    const QString clip = QGuiApplication::clipboard()->text();
    if (clip.isEmpty() || !m_link->canModify())
        return;
    QString why;
    const QString value = number_rules::pasteText(clip, m_decimals, decimalSeparator(), &why);
    // Edit mode is asked for only when the clipboard gave a number, so an unreadable paste leaves
    // the record alone and goes on to report the reason.
    if (!value.isEmpty() && !m_link->edit())
        return;
    putValueText(clip, value, why);
    setCursorPosition(int(text().size()));
}

// Puts in a whole new value or reports why not, leaving the current text as it was. An empty value
// counts as refused, with the reason in why; a value longer than the maximum length is refused
// here.
void TEvDBNumEdit::putValueText(const QString &source, const QString &value, const QString &why)
{
    QString refused = why;
    if (!value.isEmpty() && m_maxLength > 0 && value.size() > m_maxLength)
        refused = QStringLiteral("não cabe nos %1 caracteres do campo").arg(m_maxLength);
    if (value.isEmpty() || !refused.isEmpty()) {
        // Line breaks and runs of spaces are collapsed, and more than 40 characters are cut, to
        // keep the message short.
        const QString shown = source.simplified();
        const QString message = QStringLiteral("o valor \"%1\" %2.")
                                    .arg(shown.size() > 40 ? shown.left(40) + QStringLiteral("...") : shown, refused);
        // A connected handler gets the message starting in lower case; the message box raises its
        // first letter.
        if (isSignalConnected(QMetaMethod::fromSignal(&TEvDBNumEdit::valueRefused)))
            emit valueRefused(message);
        else
            QMessageBox::warning(this, QStringLiteral("Atenção"), message.at(0).toUpper() + message.mid(1));
        return;
    }
    // Runs with m_settingText off, so the new value is marked as modified.
    setText(value);
}

void TEvDBNumEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu's paste goes through the number rules too.
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = pasteActionOf(menu)) {
        // The standard paste connection is removed first, or the raw clipboard text would be
        // inserted as well.
        paste->disconnect();
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty() && m_link->canModify());
        connect(paste, &QAction::triggered, this, &TEvDBNumEdit::pasteNumber);
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool TEvDBNumEdit::checkRange()
{
    // Without an active link there is nothing to check. A failure also has effects: it signals or
    // beeps, selects the text and takes the focus back.
    if (!m_link->active() || number_rules::inRange(GetValue(), m_minValue, m_maxValue))
        return true;
    if (isSignalConnected(QMetaMethod::fromSignal(&TEvDBNumEdit::outOfRange)))
        emit outOfRange();
    else
        beep();
    selectAll();
    controls::devolverFoco(this);
    return false;
}

bool TEvDBNumEdit::updateData()
{
    if (!checkRange())
        return false;
    const double v = GetValue();
    // The type of the field's present value decides: a whole-number field gets a rounded value,
    // 12.6 being written as 13, and other types get the double.
    switch (m_link->value().typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return m_link->write(qint64(qRound64(v)));
    default:
        return m_link->write(v);
    }
}

void TEvDBNumEdit::focusInEvent(QFocusEvent *event)
{
    // The flag outlives a refused exit, so coming back keeps the typed number; only a fresh entry
    // resets the link.
    if (!m_focused) {
        m_focused = true;
        m_link->reset();
    }
    ButtonEdit::focusInEvent(event);
    selectAll();
}

void TEvDBNumEdit::focusOutEvent(QFocusEvent *event)
{
    if (!controls::saidaDoCampo(event)) {
        ButtonEdit::focusOutEvent(event);
        return;
    }
    // Each early return leaves m_focused set and skips exited(), as the user has not really left.
    if (!checkRange())
        return;
    if (!m_link->updateRecord()) {
        selectAll();
        controls::devolverFoco(this);
        return;
    }
    m_focused = false;
    ButtonEdit::focusOutEvent(event);
    dataChange();  // shown again with thousands separators
    emit exited();
}

void TEvDBNumEdit::ShowCalculator()
{
    // The calculator opens only if the field can be edited, as its result will be written there.
    if (!m_link->autoEditOrEditing())
        return;
    TFrmDBNumEdCalc::shared()->showFor(this, GetValue());
}

void TEvDBNumEdit::takeCalculatorText(const QString &text)
{
    // Focus comes before the new text, because focusInEvent may reset the link and selects the
    // text.
    setFocus(Qt::OtherFocusReason);
    // The display may show "1E-7": read as a number, never digit by digit.
    QString why;
    const QString value = number_rules::textForValue(number_rules::strToValue(text, decimalSeparator()), m_decimals,
                                                     decimalSeparator(), &why);
    // If edit mode is denied, the result is dropped and the old text stays.
    if (m_link->edit())
        putValueText(text, value, why);
    selectAll();
}
