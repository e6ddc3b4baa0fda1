// The program itself, started as a process on a test database, ended by the
// system's termination request: it must leave through its own shutdown.
#include "firebird_client.h"
#include "silent_server.h"
#include "test_year_db.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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

/// Starts the installed program with those arguments, as from a terminal:
/// Ctrl+C and the terminal closing reach it whatever the test's own
/// process was started to ignore.
bool startProgram(QProcess &p, const QString &program, const QStringList &arguments,
                  QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels)
{
    p.setProgram(program);
    p.setArguments(arguments);
    p.setProcessChannelMode(channels);
#ifndef Q_OS_WIN
    p.setChildProcessModifier([] {
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGHUP, SIG_DFL);
    });
#endif
    p.start();
    return p.waitForStarted(5000);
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

/// Starts the program with a run going (mode and arguments after the user)
/// and waits until its run works on the database.
bool startWithRun(QProcess &p, const TestYearDb &db, const QStringList &modeAndArguments)
{
    const QString program = installProgram(db, QStringLiteral(KALDE_PROGRAM_WITH_RUN));
    return !program.isEmpty()
        && startProgram(p, program, QStringList{QString(), QStringLiteral("teste")} + modeAndArguments,
                        QProcess::ForwardedErrorChannel)
        && waitUntilRunning(p, 15000);
}

/// Sends the termination request (`sinal`, SIGTERM unless told) and waits
/// for the program's end; how long it took goes to `elapsedMs`. `insistir`:
/// the request comes again every few milliseconds until the program has
/// ended (a shutdown that insists, a user who presses twice).
bool terminate(QProcess &p, qint64 *elapsedMs = nullptr, bool insistir = false, int sinal = 0)
{
    QElapsedTimer clock;
    clock.start();
#ifndef Q_OS_WIN
    if (sinal == 0)
        sinal = SIGTERM;
    // Only while it runs: a finished process has no id, and kill(0) would
    // reach the test's own process group.
    const auto pedir = [&p, sinal] {
        if (p.state() == QProcess::Running && p.processId() > 0)
            ::kill(static_cast<pid_t>(p.processId()), sinal);
    };
    pedir();
    while (insistir && p.state() != QProcess::NotRunning && clock.elapsed() < 15000) {
        p.waitForFinished(10);
        pedir();
    }
#else
    Q_UNUSED(insistir);
    Q_UNUSED(sinal);
#endif
    const bool ended = p.state() == QProcess::NotRunning || p.waitForFinished(15000);
    if (elapsedMs)
        *elapsedMs = clock.elapsed();
    return ended;
}

/// The program closed its connections: the next program can open the file.
void expectDatabaseFree(const TestYearDb &db)
{
    const platform::AttachResult again =
        platform::tryAttach(QStringLiteral("libfbclient.so.2"), db.databasePath(), QStringLiteral("QTRVORN8"), {});
    EXPECT_TRUE(again.ok) << again.message.toStdString();
}

} // namespace

// A run's thread holds its connection, busy with a query that would take
// minutes, when the request arrives: the run is stopped and waited for before
// the engine shuts down, and the program ends well within the wait. The
// payroll comparison's read is such a run (it read on the main thread's
// connection, and the request waited for its query).
TEST(ProgramSignal, SigtermWhileARunHoldsAConnectionEndsCleanly)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    for (const char *modo : {"consulta", "comparacao"}) {
        SCOPED_TRACE(modo);
        TestYearDb db;
        ASSERT_TRUE(db.isValid());
        QProcess p;
        ASSERT_TRUE(startWithRun(p, db, {QString::fromLatin1(modo)})) << "the run did not start";
        QTest::qWait(500); // the query is under way

        qint64 elapsed = 0;
        ASSERT_TRUE(terminate(p, &elapsed)) << "the program did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_LT(elapsed, 10000) << "the run's query was not cancelled";
        expectDatabaseFree(db);
    }
#endif
}

// Ctrl+C in the terminal that started the program, and that terminal
// closing, take the same way out as SIGTERM while a run's thread holds its
// connection: the run is stopped and waited for, the program ends cleanly.
TEST(ProgramSignal, CtrlCAndTheTerminalClosingEndARunLikeSigterm)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no such signals reach a window program on Windows";
#else
    for (const int sinal : {SIGINT, SIGHUP}) {
        SCOPED_TRACE(sinal == SIGINT ? "SIGINT" : "SIGHUP");
        TestYearDb db;
        ASSERT_TRUE(db.isValid());
        QProcess p;
        ASSERT_TRUE(startWithRun(p, db, {QStringLiteral("consulta")})) << "the run did not start";

        qint64 elapsed = 0;
        ASSERT_TRUE(terminate(p, &elapsed, false, sinal)) << "the program did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_LT(elapsed, 10000) << "the run's query was not cancelled";
        expectDatabaseFree(db);
    }
#endif
}

// The generation window's run, stopped by the request: the program ends
// cleanly and the folder holds only whole record files. A request that comes
// again while the program stops (and closes) keeps the same clean way out.
TEST(ProgramSignal, SigtermDuringAGenerationLeavesNoHalfFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    for (const bool insistir : {false, true}) {
        SCOPED_TRACE(insistir ? "the request repeated until the end" : "one request");
        TestYearDb db;
        ASSERT_TRUE(db.isValid());
        QTemporaryDir out;
        QProcess p;
        ASSERT_TRUE(startWithRun(p, db, {QStringLiteral("geracao"), out.path()})) << "the generation did not start";

        ASSERT_TRUE(terminate(p, nullptr, insistir)) << "the program did not end";
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);

        static const QRegularExpression recordFile(QStringLiteral("^[A-Z]{2}\\d{6}\\.[A-Z]{3}$"));
        for (const QFileInfo &f : QDir(out.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
            EXPECT_TRUE(recordFile.match(f.fileName()).hasMatch()) << "left behind: " << f.fileName().toStdString();
            QFile file(f.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.readAll().endsWith("\r\n")) << "cut: " << f.fileName().toStdString();
        }
        expectDatabaseFree(db);
    }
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
    ASSERT_TRUE(startProgram(p, program, {QString(), QStringLiteral("teste")}));
    // Up and working: the program has the year database open.
    bool opened = false;
    for (int i = 0; i < 300 && !opened && p.state() == QProcess::Running; ++i) {
        opened = holdsFile(p.processId(), db.databasePath());
        if (!opened)
            QTest::qWait(50);
    }
    ASSERT_TRUE(opened) << "the program did not open its database";
    QTest::qWait(1000); // the main window is up

    ASSERT_TRUE(terminate(p)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    // Its connections were closed: the file is free for the next program.
    expectDatabaseFree(db);
#endif
}

// Start-up waits for a server that took the connection and keeps silent:
// the request ends the program during the wait, not after it.
TEST(ProgramSignal, SigtermEndsTheProgramWaitingForASilentServer)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "no termination signal reaches a window program on Windows";
#else
    SilentServer silent;
    ASSERT_TRUE(silent.isListening());
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    silent.pointAt(db, 120);
    const QString program = installProgram(db);
    ASSERT_FALSE(program.isEmpty());

    QProcess p;
    ASSERT_TRUE(startProgram(p, program, {}));
    QTest::qWait(2000);
    ASSERT_EQ(p.state(), QProcess::Running) << "the program should be waiting for the server";

    qint64 elapsed = 0;
    ASSERT_TRUE(terminate(p, &elapsed)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_LT(elapsed, 5000);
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
    ASSERT_TRUE(startProgram(p, program, {}));
    QTest::qWait(1500);
    ASSERT_EQ(p.state(), QProcess::Running) << "the message box should keep the program waiting";

    ASSERT_TRUE(terminate(p)) << "the program did not end";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
#endif
}
