// A program started from the application (the sibling tool, the text
// editor) must not inherit the year database file: it would keep the file
// locked after the application ends.
#include "abre_modulo.h"
#include "test_year_db.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

/// The descriptors a process has open, with what each points at.
QStringList openDescriptors(qint64 pid)
{
    QStringList out;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        out << fd.fileName() + QStringLiteral(" -> ") + fd.symLinkTarget();
    return out;
}

} // namespace

TEST(AbreModulo, StartedProgramInheritsOnlyTheStandardDescriptors)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "descriptors are looked at through /proc";
#else
    TestYearDb db;
    ASSERT_TRUE(db.isValid());
    QSqlDatabase con = db.open("aberta");
    ASSERT_TRUE(con.isOpen());
    QSqlQuery q(con);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM CADCLI"));
    // And a file opened the plain way, without close-on-exec.
    const int plain = ::open(QFile::encodeName(db.iniPath()).constData(), O_RDONLY);
    ASSERT_GE(plain, 3);
    ASSERT_TRUE(openDescriptors(QCoreApplication::applicationPid()).join('\n').contains(db.databasePath()));

    const QString sleep = QStandardPaths::findExecutable("sleep");
    ASSERT_FALSE(sleep.isEmpty());
    qint64 pid = 0;
    ASSERT_TRUE(shell::AbreModulo(sleep, {"30"}, &pid));
    ASSERT_GT(pid, 0);
    // Until it has become `sleep`, the process is still this program's copy.
    const QString exe = QStringLiteral("/proc/%1/exe").arg(pid);
    const auto started = [&] { return QFileInfo(exe).symLinkTarget() == QFileInfo(sleep).canonicalFilePath(); };
    for (int i = 0; i < 1000 && !started(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(started()) << QFileInfo(exe).symLinkTarget().toStdString();
    // The loader opens files of its own while `sleep` starts; an inherited
    // descriptor would stay.
    QStringList fds = openDescriptors(pid);
    for (int i = 0; i < 300 && fds.size() != 3; ++i) {
        QTest::qWait(10);
        fds = openDescriptors(pid);
    }
    ::kill(pid_t(pid), SIGKILL);
    ::close(plain);

    ASSERT_EQ(fds.size(), 3) << fds.join('\n').toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(fds[i].startsWith(QString::number(i) + " ->")) << fds.join('\n').toStdString();
    EXPECT_FALSE(fds.join('\n').contains(db.databasePath()));
    con.close();
#endif
}

TEST(AbreModulo, MissingProgramIsReported)
{
    EXPECT_FALSE(shell::AbreModulo(QDir::tempPath() + "/nao-existe/Tolvane.exe"));
}
