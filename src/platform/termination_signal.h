#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

/// Turns the system's request to end the program (SIGTERM, as sent by a
/// shutdown or `kill`) into a Qt signal on the main thread, so the program
/// can close its windows and connections instead of dying mid-write. On
/// Windows, where no such signal reaches a window program, it does nothing.
/// One instance at a time.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

    /// Whether the handler is in place (false on Windows or when the system
    /// refused it).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void terminationRequested();

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
