#pragma once

#include <QString>
#include <memory>

class QSaveFile;

namespace platform {

/// Writes one file under a temporary name and puts it under its final name
/// only when every byte reached the disk. QSaveFile alone is not enough: on a
/// full disk its commit() can report success after the final flush failed,
/// leaving an empty or cut file under the final name. So every write is
/// checked, the buffer is flushed and checked before commit(), the file's
/// size is compared with the bytes written, and on any failure the temporary
/// file is dropped (an earlier file of the same name stays as it was).
///
/// The first error is kept; later writes do nothing, so a writer may write
/// everything and check once at commit().
class FileSink {
public:
    /// How writeText() turns text into bytes: UTF-8 (no byte-order mark) for
    /// the current record files, Windows-1252 for the legacy ones.
    enum class Encoding { Utf8, Windows1252 };

    /// Opens a temporary file beside `fileName`.
    explicit FileSink(const QString &fileName);
    /// Writes through `file` (already named, not open); lets a test hand in a
    /// device that fails on demand.
    explicit FileSink(std::unique_ptr<QSaveFile> file);
    /// An uncommitted file is dropped.
    ~FileSink();

    FileSink(const FileSink &) = delete;
    FileSink &operator=(const FileSink &) = delete;

    bool write(const QByteArray &bytes);
    bool write(const char *data, qint64 size);
    /// Writes `text` in the sink's encoding. In Windows-1252 a character the
    /// code page lacks is written as "?" and `lossless` (when given) turns
    /// false, so the caller can say which text was changed.
    bool writeText(const QString &text, bool *lossless = nullptr);
    void setEncoding(Encoding encoding) { m_encoding = encoding; }
    Encoding encoding() const { return m_encoding; }

    /// Flushes, checks the size and renames to the final name; false with
    /// the first error kept when any step (or any write before) failed.
    bool commit();
    /// Drops the temporary file; the final name is left untouched.
    void cancel(const QString &reason = QString());

    bool ok() const { return m_error.isEmpty(); }
    /// The first failure, in words; empty while all is well.
    const QString &errorString() const { return m_error; }
    QString fileName() const { return m_fileName; }
    qint64 bytesWritten() const { return m_written; }

private:
    void fail(const QString &reason);

    std::unique_ptr<QSaveFile> m_file;
    QString m_fileName;
    QString m_error;
    qint64 m_written = 0;
    bool m_done = false;
    Encoding m_encoding = Encoding::Utf8;
};

} // namespace platform
