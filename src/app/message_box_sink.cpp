/*
 * Turns the shell's messages and questions into Qt message boxes. Both paths fill the box through
 * one helper and then run it modally, so the caller goes on only after the user has answered. A
 * question also keeps a map from the buttons it added to the shell's own values, which turns the
 * clicked button back into an answer.
 */
#include "message_box_sink.h"

#include <QAbstractButton>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace {

void prepare(QMessageBox &box, const shell::UserMessage &message)
{
    box.setWindowTitle(message.caption);
    // The product writes CR for a line break.
    QString text = message.text;
    // CR LF goes first: replacing single CRs first would turn such a pair into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    // Plain text keeps Qt from reading characters such as < in a message as markup.
    box.setTextFormat(Qt::PlainText);
    switch (message.icon) {
    case shell::MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case shell::MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case shell::MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case shell::MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case shell::MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
}

QMessageBox::StandardButton standardButton(shell::MessageButton button)
{
    switch (button) {
    case shell::MessageButton::None: break;
    case shell::MessageButton::Yes: return QMessageBox::Yes;
    case shell::MessageButton::No: return QMessageBox::No;
    case shell::MessageButton::Ok: return QMessageBox::Ok;
    case shell::MessageButton::Cancel: return QMessageBox::Cancel;
    case shell::MessageButton::Abort: return QMessageBox::Abort;
    case shell::MessageButton::Retry: return QMessageBox::Retry;
    case shell::MessageButton::Ignore: return QMessageBox::Ignore;
    case shell::MessageButton::All: break; // Qt has no plain "All"; added by text
    case shell::MessageButton::NoToAll: return QMessageBox::NoToAll;
    case shell::MessageButton::YesToAll: return QMessageBox::YesToAll;
    case shell::MessageButton::Close: return QMessageBox::Close;
    }
    return QMessageBox::NoButton;
}

} // namespace

void MessageBoxSink::show(const shell::UserMessage &message)
{
    // The pointer turns null once the main window is destroyed; the box then has no parent.
    QMessageBox box(message.ownedByMainWindow ? m_mainWindow.data() : nullptr);
    prepare(box, message);
    box.exec();
}

shell::MessageButton MessageBoxSink::ask(const shell::UserQuestion &question)
{
    QMessageBox box(question.message.ownedByMainWindow ? m_mainWindow.data() : nullptr);
    prepare(box, question.message);
    QHash<QAbstractButton *, shell::MessageButton> answers;
    for (shell::MessageButton b : question.buttons) {
        QAbstractButton *button = b == shell::MessageButton::All
                                      ? box.addButton(QStringLiteral("Todos"), QMessageBox::YesRole)
                                      : box.addButton(standardButton(b));
        // For None, standardButton() gives NoButton and addButton() returns null, so that entry
        // adds nothing to the box.
        if (!button)
            continue;
        answers.insert(button, b);
        if (b == question.defaultButton)
            box.setDefaultButton(qobject_cast<QPushButton *>(button));
    }
    box.exec();
    // A button missing from the map, such as the OK that Qt adds when the question lists no
    // buttons, gives None.
    return answers.value(box.clickedButton(), shell::MessageButton::None);
}
