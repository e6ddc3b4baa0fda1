#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

/// Turns the system's requests to end the program (SIGTERM, as sent by a
/// shutdown or `kill`; SIGINT, Ctrl+C in the terminal that started it;
/// SIGHUP, that terminal closing) into a Qt signal on the main thread, so the
/// program can close its windows and connections instead of dying mid-write.
/// SIGINT or SIGHUP ignored when the program started (`nohup`) stays
/// ignored. On Windows, where no such signal reaches a window program, it
/// does nothing. One instance at a time.
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignal(QObject *parent = nullptr);
    ~TerminationSignal() override;

    /// Whether the handler is in place (false on Windows or when the system
    /// refused it).
    bool isActive() const { return m_notifier != nullptr; }

    /// Puts this program's handler back in place. The Firebird client
    /// installs its own at its first attachment, from whatever thread attaches;
    /// a thread that waits for another one's attachment calls this so the
    /// request still reaches the program.
    static void restoreHandler();

    /// Held around every database attachment. The Firebird engine installs
    /// its own handler at its first attachment, which shuts the engine down
    /// under the program's open connections (their next query fails, or the
    /// program hangs). While held, the request waits in the calling thread;
    /// on release this program's handler is put back and then receives it.
    class AttachGuard {
    public:
        AttachGuard();
        ~AttachGuard();
        AttachGuard(const AttachGuard &) = delete;
        AttachGuard &operator=(const AttachGuard &) = delete;

    private:
        bool m_held = false;
    };

signals:
    void terminationRequested();

private:
    void readPending();

    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
