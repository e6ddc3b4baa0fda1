#pragma once

#include <QString>
#include <QTemporaryDir>

#ifdef __linux__
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

/// A small memory file system mounted on a folder of its own, to see what
/// writers do when the disk is full. Mounting needs a privilege not every
/// machine grants: check mounted() and skip with why() otherwise.
class SmallTmpfs {
public:
    explicit SmallTmpfs(int kilobytes = 64)
    {
#ifdef __linux__
        const QByteArray path = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        if (::mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0)
            m_mounted = true;
        else
            m_why = QStringLiteral("não foi possível montar um tmpfs (%1)").arg(QString::fromLocal8Bit(strerror(errno)));
#else
        Q_UNUSED(kilobytes);
        m_why = QStringLiteral("tmpfs só existe no Linux");
#endif
    }
    ~SmallTmpfs()
    {
#ifdef __linux__
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
#endif
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return m_mounted; }
    std::string why() const { return m_why.toStdString(); }
    QString path() const { return m_dir.path(); }

    /// Mounts it again read-only: every write is refused, root's too.
    bool somenteLeitura()
    {
#ifdef __linux__
        return m_mounted
            && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#else
        return false;
#endif
    }

    /// Fills the file system to its last byte with a file of that name.
    void fill(const QString &name = QStringLiteral("enchimento"))
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(512, 'x');
        while (f.write(block) == block.size()) {
        }
        for (char c = 'x'; f.write(&c, 1) == 1;) {
        }
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
