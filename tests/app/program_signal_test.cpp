// The program itself, started as a process on a test database, ended by the
// system's termination request: it must leave through its own shutdown.
#include "firebird_client.h"
#include "test_year_db.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace {

/// The program copied into the test's folder, where its VORN.INI is.
QString installProgram(const TestYearDb &db, const QString &program = QStringLiteral(KALDE_PROGRAM))
{
    const QString target = db.folder() + QFileInfo(program).fileName();
    QFile::remove(target);
    if (!QFile::copy(program, target))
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

/// Reads the program's output until it says its run works on the database.
bool waitUntilRunning(QProcess &p, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        out += p.readAllStandardOutput();
        if (out.contains("EXECUTANDO"))
            return true;
    }
    return false;
}

} // namespace

// A run's thread holds its connection, busy with a query that would take
// minutes, when the request arrives: the run is stopped and waited for before
// the engine shuts down, and the program ends well within the wait.
TEST(ProgramSignal, SigtermWhileARunHoldsAConnectionEndsCleanly)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    const QString program = installProgram(db, QStringLiteral(KALDE_PROGRAM_WITH_RUN));
    ASSERT_FALSE(program.isEmpty());

    QProcess p;
    p.setProgram(program);
    p.setArguments({QString(), QStringLiteral("teste"), QStringLiteral("consulta")});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(waitUntilRunning(p, 15000)) << "the run did not start";
    QTest::qWait(500); // the query is under way

    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 10000) << "the run's query was not cancelled";

    const platform::AttachResult again =
        platform::tryAttach(QStringLiteral("libfbclient.so.2"), db.databasePath(), QStringLiteral("QTRVORN8"), {});
    EXPECT_TRUE(again.ok) << again.message.toStdString();
#endif
}

// The generation window's run, stopped by the request: the program ends
// cleanly and the folder holds only whole record files.
TEST(ProgramSignal, SigtermDuringAGenerationLeavesNoHalfFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    const QString program = installProgram(db, QStringLiteral(KALDE_PROGRAM_WITH_RUN));
    ASSERT_FALSE(program.isEmpty());
    QTemporaryDir out;

    QProcess p;
    p.setProgram(program);
    p.setArguments({QString(), QStringLiteral("teste"), QStringLiteral("geracao"), out.path()});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    ASSERT_TRUE(p.waitForStarted(5000));
    ASSERT_TRUE(waitUntilRunning(p, 15000)) << "the generation did not start";

    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);

    static const QRegularExpression recordFile(QStringLiteral("^[A-Z]{2}\\d{6}\\.[A-Z]{3}$"));
    for (const QFileInfo &f : QDir(out.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        EXPECT_TRUE(recordFile.match(f.fileName()).hasMatch()) << "left behind: " << f.fileName().toStdString();
        QFile file(f.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().endsWith("\r\n")) << "cut: " << f.fileName().toStdString();
    }
    const platform::AttachResult again =
        platform::tryAttach(QStringLiteral("libfbclient.so.2"), db.databasePath(), QStringLiteral("QTRVORN8"), {});
    EXPECT_TRUE(again.ok) << again.message.toStdString();
#endif
}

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

// Start-up waits for a server that took the connection and keeps silent:
// the request ends the program during the wait, not after it.
TEST(ProgramSignal, SigtermEndsTheProgramWaitingForASilentServer)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    QTcpServer silent; // listens, never accepts, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    db.setIni("VORN", "Servidor", QStringLiteral("127.0.0.1/%1").arg(silent.serverPort()));
    db.setIni("BancoDados", "TempoConexao", "120");
    const QString program = installProgram(db);
    ASSERT_FALSE(program.isEmpty());

    QProcess p;
    p.setProgram(program);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start();
    ASSERT_TRUE(p.waitForStarted(5000));
    QTest::qWait(2000);
    ASSERT_EQ(p.state(), QProcess::Running) << "the program should be waiting for the server";

    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_LT(clock.elapsed(), 5000);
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
