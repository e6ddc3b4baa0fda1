#include "detached_process.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QProcess>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#endif

namespace platform {

#ifdef Q_OS_WIN

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory, qint64 *pid)
{
    // Windows hands no handle down unless asked to, which Qt does not.
    return QProcess::startDetached(program, arguments, workingDirectory, pid);
}

#else

namespace {

// Between fork and exec only async-signal-safe calls are allowed: no
// allocation, no locks. Everything the child needs is prepared before.
void closeFrom(int lowest, int keep)
{
#ifdef SYS_close_range
    if (keep > lowest)
        ::syscall(SYS_close_range, lowest, keep - 1, 0);
    if (::syscall(SYS_close_range, keep + 1, ~0U, 0) == 0)
        return;
#endif
    const long limit = ::sysconf(_SC_OPEN_MAX);
    for (long fd = lowest; fd < (limit > 0 ? limit : 65536); ++fd)
        if (fd != keep)
            ::close(int(fd));
}

void writeAll(int fd, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        p += n;
        size -= size_t(n);
    }
}

} // namespace

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDirectory, qint64 *pid)
{
    // The child changes folder before exec: the program's path is made
    // absolute (or looked up on the PATH) first.
    const QString resolved = program.contains(QLatin1Char('/')) ? QFileInfo(program).absoluteFilePath()
                                                                 : QStandardPaths::findExecutable(program);
    if (resolved.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(resolved);
    const QByteArray folder = QFile::encodeName(workingDirectory);
    std::vector<QByteArray> args{path};
    for (const QString &a : arguments)
        args.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The grandchild's pid, then (only when exec fails) its errno, reach the
    // parent through this pipe; it closes by itself at exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild != 0) {
            writeAll(report[1], &grandchild, sizeof grandchild);
            ::_exit(grandchild < 0 ? 1 : 0);
        }
        // The new program starts as a program started from the desktop
        // would: default signal handling, nothing blocked.
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        struct sigaction dflt = {};
        dflt.sa_handler = SIG_DFL;
        ::sigaction(SIGTERM, &dflt, nullptr);
        ::sigaction(SIGINT, &dflt, nullptr);
        ::sigaction(SIGHUP, &dflt, nullptr);
        ::sigaction(SIGPIPE, &dflt, nullptr);
        closeFrom(3, report[1]);
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0) {
            const int error = errno;
            writeAll(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::execv(path.constData(), argv.data());
        const int error = errno;
        writeAll(report[1], &error, sizeof error);
        ::_exit(127);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    pid_t started = -1;
    int error = 0;
    const auto readAll = [&](void *into, size_t size) {
        char *p = static_cast<char *>(into);
        size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(report[0], p + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += size_t(n);
        }
        return got == size;
    };
    const bool forked = readAll(&started, sizeof started) && started > 0;
    const bool failed = readAll(&error, sizeof error);
    ::close(report[0]);
    if (!forked || failed)
        return false;
    if (pid)
        *pid = started;
    return true;
}

#endif

} // namespace platform
