/*
 * Recognises a failed database write from the engine's text and builds the user's disk-full
 * message. A base with a server prefix is described by server and folder, while a local one also
 * gets its free space, measured when the message is built.
 */
#include "disco_da_base.h"

#include "year_database.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace shell {

bool gravacaoNaBaseFalhou(const QString &textoDoBanco)
{
    // isc_io_error on a write, and the system's own words for a full disk.
    return textoDoBanco.contains(QLatin1String("I/O error during \"write\""), Qt::CaseInsensitive)
        || textoDoBanco.contains(QLatin1String("Error while trying to write to file"), Qt::CaseInsensitive)
        || textoDoBanco.contains(QLatin1String("No space left on device"), Qt::CaseInsensitive);
}

qint64 espacoLivreDaBase(const QString &base)
{
    if (base.isEmpty() || !servidorDaBase(base).isEmpty())
        return -1;
    // Asks about the containing folder, not the file itself.
    const QStorageInfo disco(QFileInfo(base).absolutePath());
    return disco.isValid() ? disco.bytesAvailable() : -1;
}

QString tamanhoLegivel(qint64 bytes)
{
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    // KB are whole and rounded down; a negative size, such as the -1 of an unknown disk, shows as
    // 0.
    if (bytes < 1024 * 1024)
        return QStringLiteral("%1 KB").arg(qMax<qint64>(0, bytes) / 1024);
    return QStringLiteral("%1 MB").arg(local.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

QString mensagemDiscoCheio(const QString &base, const QString &depois)
{
    const QString servidor = servidorDaBase(base);
    QString texto;
    if (!servidor.isEmpty()) {
        // Skips the server name and its separator. The path belongs to another machine, so it is
        // not made absolute here.
        texto = QStringLiteral("O disco da base de dados no servidor %1 está cheio (pasta %2).")
                    .arg(servidor, QFileInfo(base.mid(servidor.size() + 1)).path());
    } else {
        texto = QStringLiteral("O disco da base de dados está cheio: a pasta %1 tem %2 livres.")
                    .arg(QDir::toNativeSeparators(QFileInfo(base).absolutePath()),
                         tamanhoLegivel(espacoLivreDaBase(base)));
    }
    if (!depois.isEmpty())
        texto += QStringLiteral("\r\n") + depois;
    return texto + QStringLiteral("\r\nLibere espaço nesse disco e tente de novo.");
}

} // namespace shell
