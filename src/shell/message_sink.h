#pragma once

#include "user_message.h"

namespace shell {

/// Where the shell's message boxes go. The application installs one that shows
/// real dialogs; tests install one that records them.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const UserMessage &message) = 0;
    /// Asks and returns the button pressed. A sink that cannot ask shows the
    /// message and answers with the default button.
    virtual MessageButton ask(const UserQuestion &question)
    {
        show(question.message);
        return question.defaultButton;
    }
};

/// The sink in use; never null (a silent one until the application sets its own).
MessageSink &messageSink();
/// Replaces the sink in use; returns the previous one (nullptr for the built-in one).
MessageSink *setMessageSink(MessageSink *sink);

/// Recording sink for tests and for code that collects messages.
class RecordingMessageSink : public MessageSink {
public:
    void show(const UserMessage &message) override { messages.append(message); }
    /// Records the question; answers with the first of `answers` (taken off
    /// the list), or the default button when none is left.
    MessageButton ask(const UserQuestion &question) override
    {
        questions.append(question);
        return answers.isEmpty() ? question.defaultButton : answers.takeFirst();
    }
    QList<UserMessage> messages;
    QList<UserQuestion> questions;
    QList<MessageButton> answers;
};

} // namespace shell
