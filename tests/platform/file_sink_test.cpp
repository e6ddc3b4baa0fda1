// The file-writing sink: all or nothing under the final name.
#include "file_sink.h"
#include "test_helpers.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef __linux__
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#endif

using namespace platform;

namespace {

/// A save file whose device takes `room` bytes and then refuses, as a disk
/// that fills up half-way.
class FillingSaveFile : public QSaveFile {
public:
    FillingSaveFile(const QString &name, qint64 room) : QSaveFile(name), m_room(room) {}

protected:
    // Takes a block whole or refuses it whole. A refused block leaves the room as it was, so a
    // smaller one could still fit afterwards.
    qint64 writeData(const char *data, qint64 len) override
    {
        if (len > m_room) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_room -= len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 m_room;
};

// Hidden files are listed too, so that a temporary file left behind would show up.
QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

// A failed ASSERT here leaves this helper but not the test that called it.
void writeOld(const QString &path)
{
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("arquivo anterior\r\n");
}

} // namespace

TEST(FileSink, WritesEverythingUnderTheFinalName)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("GE202301.BAS");
    // An earlier file is in place, so the commit has to replace it and not add to it.
    writeOld(name);
    FileSink sink(name);
    EXPECT_TRUE(sink.write("linha 1\r\n"));
    EXPECT_TRUE(sink.write(QByteArray("linha 2\r\n")));
    ASSERT_TRUE(sink.commit()) << sink.errorString().toStdString();
    EXPECT_TRUE(sink.ok());
    // Two lines of nine bytes each, with CR and LF counted.
    EXPECT_EQ(sink.bytesWritten(), 18);
    EXPECT_EQ(readFile(name), QByteArray("linha 1\r\nlinha 2\r\n"));
    EXPECT_EQ(filesIn(dir.path()), QStringList({"GE202301.BAS"})); // no temporary file left
}

TEST(FileSink, AFailedWriteLeavesNoFileUnderTheFinalName)
{
    // Every case: the first error is kept, later writes do nothing, and the
    // final name holds what it held before (nothing, or the earlier file).
    for (bool earlier : {false, true}) {
        QTemporaryDir dir;
        const QString name = dir.filePath("NE202301.DCD");
        if (earlier)
            writeOld(name);
        // Larger than the device's buffer, so the write itself reaches the device.
        const QByteArray big(64 * 1024, 'x');
        // Room for 100 KiB: the first block of 64 KiB leaves 36, so the second is refused.
        FileSink sink(std::make_unique<FillingSaveFile>(name, 100 * 1024));
        EXPECT_TRUE(sink.write(big));
        EXPECT_FALSE(sink.write(big));
        EXPECT_EQ(sink.errorString(), "No space left on device");
        // These four bytes would fit in the room left, so it is the first error, kept by the sink,
        // that refuses them.
        EXPECT_FALSE(sink.write("mais"));
        EXPECT_EQ(sink.errorString(), "No space left on device");
        EXPECT_FALSE(sink.commit());
        EXPECT_EQ(sink.errorString(), "No space left on device");
        if (earlier)
            EXPECT_EQ(readFile(name), QByteArray("arquivo anterior\r\n"));
        else
            EXPECT_FALSE(QFile::exists(name));
        EXPECT_EQ(filesIn(dir.path()).size(), earlier ? 1 : 0) << filesIn(dir.path()).join(", ").toStdString();
    }
}

TEST(FileSink, AnUncommittedSinkLeavesNoFile)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("GE202301.BAS");
    {
        // The sink goes out of scope without a commit, and the half line must vanish with it.
        FileSink sink(name);
        sink.write("meia linha");
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());

    FileSink cancelled(name);
    cancelled.write("linha\r\n");
    // The reason given here becomes the error text, and the refused commit() below must not
    // overwrite it. The folder is listed while the sink still exists, so the temporary file has to
    // be gone before its destructor runs.
    cancelled.cancel(QStringLiteral("gravação interrompida"));
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(cancelled.errorString(), QString::fromUtf8("gravação interrompida"));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

TEST(FileSink, AFolderThatCannotHoldTheFileIsAnError)
{
    QTemporaryDir dir;
    // The constructor does not report the failure itself. It shows in ok() and in each later call.
    FileSink sink(dir.filePath("nao/existe/GE202301.BAS"));
    EXPECT_FALSE(sink.ok());
    EXPECT_FALSE(sink.write("linha\r\n"));
    EXPECT_FALSE(sink.commit());
    EXPECT_FALSE(sink.errorString().isEmpty());
}

#ifdef __linux__
TEST(FileSink, AFlushThatFailsInsideCommitIsCaught)
{
    // A file-size limit makes the kernel refuse the bytes past it, as a full
    // disk does: the small write sits in the buffer and only the final flush
    // fails, which QSaveFile::commit() alone reports as success.
    QTemporaryDir dir;
    const QString name = dir.filePath("BD202301.BAL");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the sink can see.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Lowers the soft limit alone, because a process without privileges could not raise the hard
    // one again. The 4000 bytes written below go past these 1000.
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    bool committed = true;
    QString error;
    {
        FileSink sink(name);
        sink.write(QByteArray(4000, 'x'));
        committed = sink.commit();
        error = sink.errorString();
    }
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // could otherwise be cut. That is why the results were copied out of the block.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(committed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(name));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty()) << filesIn(dir.path()).join(", ").toStdString();
}
#endif

TEST(FileSinkEncoding, TextInEachEncoding)
{
    QTemporaryDir dir;
    struct Case {
        FileSink::Encoding encoding;
        QString text;
        QByteArray bytes;
        bool lossless;
    };
    // In the last case each letter outside the code page becomes one '?', and U+0101 is not turned
    // into a plain a. The write still succeeds, and the loss is told through the flag alone.
    const Case cases[] = {
        {FileSink::Encoding::Utf8, QStringLiteral("AÇÃO€"), QByteArray("A\xC3\x87\xC3\x83O\xE2\x82\xAC"), true},
        {FileSink::Encoding::Windows1252, QStringLiteral("AÇÃO€"), QByteArray("A\xC7\xC3O\x80"), true},
        {FileSink::Encoding::Windows1252, QStringLiteral("a\u0101\u4E2Db"), QByteArray("a??b"), false},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString name = dir.filePath(QString::number(++n));
        FileSink sink(name);
        sink.setEncoding(c.encoding);
        // Starts as the opposite of what is expected, so the check fails if writeText() leaves it
        // untouched.
        bool lossless = !c.lossless;
        EXPECT_TRUE(sink.writeText(c.text, &lossless));
        EXPECT_EQ(lossless, c.lossless) << n;
        ASSERT_TRUE(sink.commit());
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.bytes) << n;
    }
}
