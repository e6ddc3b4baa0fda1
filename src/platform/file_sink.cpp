#include "file_sink.h"

#include "ansi_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

FileSink::FileSink(const QString &fileName) : FileSink(std::make_unique<QSaveFile>(fileName)) {}

FileSink::FileSink(std::unique_ptr<QSaveFile> file) : m_file(std::move(file)), m_fileName(m_file->fileName())
{
    // Never write straight into the final name, not even where a temporary
    // file cannot be made beside it.
    m_file->setDirectWriteFallback(false);
    if (!m_file->open(QIODevice::WriteOnly))
        fail(m_file->errorString());
}

FileSink::~FileSink()
{
    if (!m_done)
        cancel();
}

void FileSink::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason.isEmpty() ? QStringLiteral("erro de gravação") : reason;
}

bool FileSink::write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }

bool FileSink::write(const char *data, qint64 size)
{
    if (!ok() || m_done)
        return false;
    const qint64 n = m_file->write(data, size);
    if (n != size) {
        fail(m_file->errorString());
        return false;
    }
    m_written += n;
    return true;
}

bool FileSink::writeText(const QString &text, bool *lossless)
{
    if (m_encoding == Encoding::Utf8) {
        if (lossless)
            *lossless = true;
        return write(text.toUtf8());
    }
    return write(ansi::encode(text, lossless, '?'));
}

bool FileSink::commit()
{
    if (m_done)
        return ok();
    if (ok() && !m_file->flush())
        fail(m_file->errorString());
    // What the file holds, not what the buffer accepted.
    if (ok() && m_file->size() != m_written)
        fail(QStringLiteral("o arquivo tem %1 bytes em vez de %2").arg(m_file->size()).arg(m_written));
    if (!ok()) {
        cancel();
        return false;
    }
    m_done = true;
    if (!m_file->commit()) {
        fail(m_file->errorString());
        return false;
    }
    // commit() flushes and syncs once more; a failure it did not report
    // shows in the size of the file now under the final name.
    const qint64 size = QFileInfo(m_fileName).size();
    if (size != m_written) {
        fail(QStringLiteral("o arquivo gravado tem %1 bytes em vez de %2").arg(size).arg(m_written));
        QFile::remove(m_fileName);
        return false;
    }
    return true;
}

void FileSink::cancel(const QString &reason)
{
    if (!reason.isEmpty())
        fail(reason);
    else if (!m_done)
        fail(QStringLiteral("gravação cancelada"));
    if (m_done)
        return;
    m_done = true;
    if (!m_file->isOpen())
        return;
    m_file->cancelWriting();
    // cancelWriting() only marks the file; the commit that follows drops the
    // temporary file and leaves the final name alone.
    m_file->commit();
}

} // namespace platform
