// The program itself, started as a process on a test database, ended by the
// system's termination request: it must leave through its own shutdown.
#include "firebird_client.h"
#include "test_year_db.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace {

/// The program copied into the test's folder, where its VORN.INI is.
QString installProgram(const TestYearDb &db)
{
    const QString target = db.folder() + QFileInfo(QStringLiteral(KALDE_PROGRAM)).fileName();
    QFile::remove(target);
    if (!QFile::copy(QStringLiteral(KALDE_PROGRAM), target))
        return {};
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
}

/// Whether a process has the file open (Linux: its descriptors in /proc).
bool holdsFile(qint64 pid, const QString &path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == path)
            return true;
    return false;
}

} // namespace

TEST(ProgramSignal, SigtermEndsTheRunningProgramCleanly)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    const QString program = installProgram(db);
    ASSERT_FALSE(program.isEmpty());

    QProcess p;
    p.setProgram(program);
    p.setArguments({QString(), QStringLiteral("teste")});
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    ASSERT_TRUE(p.waitForStarted(5000));
    // Up and working: the program has the year database open.
    bool opened = false;
    for (int i = 0; i < 300 && !opened && p.state() == QProcess::Running; ++i) {
        opened = holdsFile(p.processId(), db.databasePath());
        if (!opened)
            QTest::qWait(50);
    }
    ASSERT_TRUE(opened) << "the program did not open its database";
    QTest::qWait(1000); // the main window is up


    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    // Its connections were closed: the file is free for the next program.
    const platform::AttachResult again =
        platform::tryAttach(QStringLiteral("libfbclient.so.2"), db.databasePath(), QStringLiteral("QTRVORN8"), {});
    EXPECT_TRUE(again.ok) << again.message.toStdString();
#endif
}

TEST(ProgramSignal, SigtermEndsTheProgramWaitingOnItsStartupMessage)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QFile::remove(db.databasePath()); // start-up stops on its message box
    const QString program = installProgram(db);
    ASSERT_FALSE(program.isEmpty());

    QProcess p;
    p.setProgram(program);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    ASSERT_TRUE(p.waitForStarted(5000));
    QTest::qWait(1500);
    ASSERT_EQ(p.state(), QProcess::Running) << "the message box should keep the program waiting";

    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
#endif
}
