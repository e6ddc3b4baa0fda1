/*
 * Binds the masked date text to one model field through a FieldDataLink. Field to text runs
 * through dataChange, text to field through updateData, which is registered as the link's
 * callback. Typing calls beginEdit to ask the link for edit mode, and the read-only state follows
 * the link's answer. Leaving completes the text, has the link update the record and only then lets
 * the focus go.
 */
#include "db_date_edit.h"

#include "date_rules.h"
#include "ring_button.h"
#include "focus_return.h"
#include "window_keys.h"

#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>

using namespace controls;

TEvDBDateEdit::TEvDBDateEdit(QWidget *parent)
    : DateEditBase(new TEvBtnDBDateEdit, QStringLiteral("DBDATEED_CALEN"), parent), m_link(new FieldDataLink(this))
{
    connect(m_link, &FieldDataLink::dataChange, this, &TEvDBDateEdit::dataChange);
    connect(m_link, &FieldDataLink::editingChange, this, &TEvDBDateEdit::editingChange);
    m_link->setOnUpdateData([this] { return updateData(); });
    dataChange();
    editingChange();
}

void TEvDBDateEdit::setDataSource(QAbstractItemModel *model, const QString &field)
{
    m_link->setDataSource(model);
    m_link->setDataField(field);
}

void TEvDBDateEdit::dataChange()
{
    if (!m_link->hasField()) {
        setMaskedText(false, QString());
        refreshButton();
        return;
    }
    setAlignment(m_link->alignment());
    const QVariant v = m_link->value();
    const QDate d = v.toDate();
    // A null or invalid field value leaves the mask blank. setMaskedText keeps this refresh from
    // being marked as a user's modification.
    setMaskedText(true, m_link->isNull() || !d.isValid() ? QString() : date_rules::formatDate(d, sep(), century()));
    // Not while editing, or the next key typed would replace the whole text.
    if (hasFocus() && !m_link->editing())
        selectAll();
    refreshButton();
    update();
}

void TEvDBDateEdit::editingChange() { setReadOnly(!m_link->editing()); }

void TEvDBDateEdit::onTextChanged()
{
    if (m_link->editing())
        m_link->modified();
}

void TEvDBDateEdit::beginEdit() { m_link->edit(); }

bool TEvDBDateEdit::buttonMayEnable() const { return m_link->hasField() && enabledBtn(); }

std::optional<QString> TEvDBDateEdit::unfocusedText() const
{
    const QDate d = GetDateValue();
    // Taken from the current text, so a partial or impossible date shows nothing.
    return d.isValid() ? date_rules::formatDate(d, sep(), century()) : QString();
}

void TEvDBDateEdit::windowKey(QKeyEvent *event)
{
    postKeyToWindow(this, event->key());
    if (event->key() == Qt::Key_Escape) {
        m_link->reset();
        selectAll();
    }
    event->accept();
}

bool TEvDBDateEdit::updateData()
{
    const QString n = normalisedText();
    // An all-zero or blank text writes a null QDate, which is how the field is cleared.
    if (date_rules::isEmptyDate(n))
        return m_link->write(QVariant(QMetaType::fromType<QDate>()));
    if (!acceptable(n)) {
        runDateError();
        return false;
    }
    const QString completed = date_rules::assumeDefaultDate(n, sep(), century(), today());
    // Without century the completed text has a two-digit year, so it is normalised again to apply
    // the pivot. With pivot 50 in 2024, "05/03/85" gives 1985; dateOf alone would read 2085.
    const QDate d = date_rules::dateOf(date_rules::formatStrDate(completed, sep(), overCentury(), today()), today());
    // A timestamp column keeps its type.
    if (m_link->value().typeId() == QMetaType::QDateTime)
        return m_link->write(QDateTime(d, QTime(0, 0)));
    return m_link->write(d);
}

void TEvDBDateEdit::focusInEvent(QFocusEvent *event)
{
    // Coming back after a refused exit keeps what was typed.
    if (!m_focused) {
        m_focused = true;
        m_link->reset();
    }
    DateEditBase::focusInEvent(event);
    selectAll();
    update();
}

void TEvDBDateEdit::focusOutEvent(QFocusEvent *event)
{
    if (!controls::saidaDoCampo(event)) {
        DateEditBase::focusOutEvent(event);
        return;
    }
    const std::optional<QString> accepted = exitText();
    // m_focused stays true on a refusal, so the returning focus does not reset the link and lose
    // the typed text.
    if (!accepted) {
        runDateError();
        return;
    }
    // This setText does count as a change, so the completed date is marked as modified while the
    // link is editing.
    if (!accepted->isEmpty() && accepted != maskedText()) {
        setText(*accepted);
    }
    if (!m_link->updateRecord()) {
        selectAll();
        controls::devolverFoco(this);
        return;
    }
    m_focused = false;
    DateEditBase::focusOutEvent(event);
    update();
    emit exited();
}

void TEvDBDateEdit::ShowCalendar()
{
    if (!m_link->autoEditOrEditing())
        return;
    TFrmDBDateEdCal *popup = TFrmDBDateEdCal::shared();
    placePopup(popup, QSize(179, 131));
    popup->setOwnerEditor(this);
    const QDate d = GetDateValue();
    popup->setActiveDate(d.isValid() ? d : today());
    popup->show();
    popup->raise();
    popup->activateWindow();
}

void TEvDBDateEdit::takeCalendarDate(QDate date)
{
    // Edit mode comes first, because onTextChanged marks the field only while editing. The text
    // follows setFocus, since focusInEvent may reset the link.
    m_link->edit();
    setFocus(Qt::OtherFocusReason);
    setText(date_rules::formatDate(date, sep(), century()));
    selectAll();
}
