#pragma once

#include "message_sink.h"

#include <QPointer>
#include <QWidget>

/// Shows the shell's messages as modal message boxes, owned by the main
/// window when there is one.
class MessageBoxSink : public shell::MessageSink {
public:
    void show(const shell::UserMessage &message) override;
    shell::MessageButton ask(const shell::UserQuestion &question) override;
    void setMainWindow(QWidget *window) { m_mainWindow = window; }

private:
    QPointer<QWidget> m_mainWindow;
};
