/*
 * Keeps a held number's validity up to date and filters the associated edit's focus changes. A
 * real exit with a bad number is reported and undone before the edit itself learns of it.
 */
#include "check_validator.h"
#include "focus_return.h"

#include "beep.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMetaMethod>

namespace controls {

CheckDigitsValidator::~CheckDigitsValidator()
{
    if (m_associate)
        m_associate->removeEventFilter(this);
}

void CheckDigitsValidator::setAssociate(QLineEdit *edit)
{
    if (edit == m_associate)
        return;
    if (m_associate)
        m_associate->removeEventFilter(this);
    // The filter follows the pointer, so one edit is watched at a time, and null merely detaches
    // the old one.
    m_associate = edit;
    if (edit)
        edit->installEventFilter(this);
}

void CheckDigitsValidator::setValid(bool) { m_valid = IsValid(m_held); }

void CheckDigitsValidator::hold(const QString &number)
{
    if (number == m_held)
        return;
    m_held = number;
    m_valid = IsValid(m_held);
}

QValidator::State CheckDigitsValidator::validate(QString &input, int &) const
{
    // These are the characters the digit tests skip or read, so a refused character could not have
    // become part of a valid number.
    for (QChar c : std::as_const(input))
        if (!(c >= u'0' && c <= u'9') && c != u' ' && c != u'-' && c != u'.' && c != u'/' && c != u'_')
            return Invalid;
    // Intermediate lets an unfinished number stay in the edit while the user types on.
    return IsValid(input) ? Acceptable : Intermediate;
}

void CheckDigitsValidator::fixup(QString &) const {}

bool CheckDigitsValidator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_associate || event->type() != QEvent::FocusOut)
        return QValidator::eventFilter(watched, event);
    // Switching windows or opening a menu is not leaving the edit.
    if (!controls::saidaDoCampo(static_cast<QFocusEvent *>(event)))
        return false;
    QLineEdit *edit = m_associate;
    if (IsValid(edit->text()))
        return false;
    if (isSignalConnected(QMetaMethod::fromSignal(&CheckDigitsValidator::error)))
        emit error(edit);
    else
        beep();
    if (edit) {
        edit->selectAll();
        controls::devolverFoco(edit);
    }
    // Swallowing the event keeps QLineEdit from running its focus-out handling and emitting
    // editingFinished for the bad number.
    return true;
}

} // namespace controls
