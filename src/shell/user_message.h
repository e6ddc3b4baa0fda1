#pragma once

#include <QList>
#include <QString>

namespace shell {

/// Icon of a message box.
enum class MessageIcon { None, Information, Warning, Error, Question };

/// One message box the shell wants shown: the texts are kept exactly as the
/// product writes them ("\r" as its line break); the window layer adapts them.
struct UserMessage {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    bool ownedByMainWindow = true;

    bool operator==(const UserMessage &) const = default;
};

/// A button of a question box, in the order the platform lays them out; the
/// answer to a question is the button pressed (None: closed without one).
enum class MessageButton { None, Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Close };

/// A message box that asks: the message, its buttons and the default one.
struct UserQuestion {
    UserMessage message;
    QList<MessageButton> buttons;
    MessageButton defaultButton = MessageButton::None;

    bool operator==(const UserQuestion &) const = default;
};

/// What handling an error asks for: the messages in order, and what follows them.
struct ErrorOutcome {
    QList<UserMessage> messages;
    bool reconnect = false;  ///< close and reopen the main connection after the messages
    bool terminate = false;  ///< end the application after the messages
};

} // namespace shell
