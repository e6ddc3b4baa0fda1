/*
 * Checks a new folder's name, builds the folder picker's status text and copies a file without
 * exposing a half-written destination. The three functions share no state, and their texts are
 * ready to show to the user. Copying goes through a temporary file beside the destination, which
 * takes the final name only once its size matches the source.
 */
#include "arquivos_pastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace registrations {

QString nomePastaInvalido(const QString &nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Informe o nome da nova pasta!");
    if (n == QLatin1String(".") || n == QLatin1String(".."))
        return QStringLiteral("Nome de pasta inválido: \"%1\"!").arg(n);
    // Both separators are refused on every system, so the name can only mean a direct child of the
    // current folder.
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return QStringLiteral("O nome da pasta não pode conter \"/\" nem \"\\\"!");
    return QString();
}

QString linhaDeStatus(const QString &pasta)
{
    if (pasta.endsWith(QLatin1Char('/')) || pasta.endsWith(QLatin1Char('\\')))
        return pasta;
    return pasta + QLatin1Char('/');
}

ResultadoCopia copiarArquivo(const QString &origem, const QString &destino, bool substituir, QString *erro)
{
    const auto falha = [&](ResultadoCopia r, const QString &texto) {
        if (erro)
            *erro = texto;
        return r;
    };
    if (!QFileInfo(origem).isFile())
        return falha(ResultadoCopia::OrigemNaoExiste, QStringLiteral("Arquivo de Origem Não Encontrado!"));
    const QFileInfo alvo(destino);
    if (alvo.exists() && !substituir)
        return falha(ResultadoCopia::DestinoExiste, QStringLiteral("O arquivo de destino já existe: %1").arg(destino));
    QDir pasta = alvo.absoluteDir();
    // mkdir() creates the last level only, so a missing parent folder ends in Falhou.
    if (!pasta.exists() && !QDir().mkdir(pasta.absolutePath()))
        return falha(ResultadoCopia::Falhou,
                     QStringLiteral("Não foi possível criar o diretório de destino: %1").arg(pasta.absolutePath()));

    const QString temporario = alvo.absoluteFilePath() + QStringLiteral(".copiando");
    // QFile::copy() does not overwrite, so a temporary file left by an interrupted copy would make
    // each new attempt fail.
    QFile::remove(temporario);
    QFile entrada(origem);
    if (!QFile::copy(origem, temporario) || QFileInfo(temporario).size() != entrada.size()) {
        QFile::remove(temporario);
        return falha(ResultadoCopia::Falhou, QStringLiteral("Não foi possível copiar o arquivo para %1").arg(destino));
    }
    // Replaces the old file in one step: it stays whole if this fails.
    std::error_code ec;
    // Unlike QFile::rename(), this replaces an existing destination. Both names are in the same
    // folder, so no move between volumes is needed, and the error code overload reports failure
    // without throwing.
    std::filesystem::rename(std::filesystem::path(temporario.toStdU16String()),
                            std::filesystem::path(alvo.absoluteFilePath().toStdU16String()), ec);
    if (ec) {
        QFile::remove(temporario);
        return falha(ResultadoCopia::Falhou, QStringLiteral("Não foi possível gravar o arquivo %1").arg(destino));
    }
    return ResultadoCopia::Copiado;
}

} // namespace registrations
