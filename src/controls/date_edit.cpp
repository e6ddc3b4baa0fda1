/*
 * Edits a date held in m_date, with the text as its formatted view. Typing updates m_date through
 * onTextChanged(), and leaving the field checks the text, commits it and announces it. The
 * calendar's choice comes back through takeCalendarDate() and follows the same path as a date set
 * from code.
 */
#include "date_edit.h"

#include "date_rules.h"
#include "ring_button.h"
#include "focus_return.h"
#include "window_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>

using namespace controls;

TEvDateEdit::TEvDateEdit(QWidget *parent) : DateEditBase(new TEvBtnDateEdit, QStringLiteral("DATEED_CALEN"), parent)
{
    refreshText();
}

QString TEvDateEdit::shownText() const
{
    return m_date.isValid() ? date_rules::formatDate(m_date, sep(), century()) : QString();
}

void TEvDateEdit::setDateValue(QDate date)
{
    // Invalid dates are all stored as the null QDate, which shownText() turns into an empty field.
    m_date = date.isValid() ? date : QDate();
    refreshText();
    emit change();
}

QString TEvDateEdit::dateText() const { return date_rules::formatDate(m_date, sep(), century()); }

void TEvDateEdit::setDateText(const QString &text)
{
    setDateValue(date_rules::dateOf(date_rules::formatStrDate(text, sep(), overCentury(), today()), today()));
}

void TEvDateEdit::refreshText() { setMaskedText(hasFocus(), shownText()); }

void TEvDateEdit::onTextChanged() { m_date = GetDateValue(); }

void TEvDateEdit::windowKey(QKeyEvent *event)
{
    postKeyToWindow(this, event->key());
    event->accept();
}

void TEvDateEdit::focusInEvent(QFocusEvent *event)
{
    if (inputMask().isEmpty())
        setMaskedText(true, shownText());
    DateEditBase::focusInEvent(event);
    selectAll();
}

void TEvDateEdit::focusOutEvent(QFocusEvent *event)
{
    // A focus change that is not a real exit gets the base handling alone, so half-typed text is
    // neither checked nor committed.
    if (!controls::saidaDoCampo(event)) {
        DateEditBase::focusOutEvent(event);
        return;
    }
    const std::optional<QString> accepted = exitText();
    // Returning before the base call means a refused date leaves m_date untouched here and emits
    // neither change() nor exited().
    if (!accepted) {
        runDateError();
        return;
    }
    m_date = date_rules::dateOf(date_rules::formatStrDate(*accepted, sep(), overCentury(), today()), today());
    DateEditBase::focusOutEvent(event);
    // The text is rewritten from m_date, so a date typed in short form appears in full before the
    // signals go out.
    setMaskedText(false, shownText());
    emit change();
    emit exited();
}

void TEvDateEdit::ShowCalendar()
{
    TFrmDateEdCal *popup = TFrmDateEdCal::shared();
    placePopup(popup, QSize(179, 131));
    // Owner and date are set before exec(), which blocks until the pop-up closes; the choice
    // arrives through takeCalendarDate() during that call.
    popup->setOwnerEditor(this);
    popup->setActiveDate(m_date.isValid() ? m_date : today());
    popup->exec();
}

void TEvDateEdit::takeCalendarDate(QDate date)
{
    setDateValue(date);
    setFocus(Qt::OtherFocusReason);
    selectAll();
}
