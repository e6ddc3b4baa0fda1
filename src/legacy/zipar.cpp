/*
 * Names a run's archive and packs files into a zip through libzip. The two functions share no
 * state: the name comes back without an extension, and the packer uses the name it gets as it
 * stands. Packing first drops paths that are not files, then queues the entries; the archive
 * reaches the disk only at the final close, so a failure on the way discards the handle and leaves
 * an earlier archive alone.
 */
#include "zipar.h"

#include "funcoes_tce.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace legacy {

QString nomeArquivoZip(const QString &municipio, const QString &exercicio, const QString &mes,
                       const QString &responsavel, const QString &orgao, const QString &unidade)
{
    const QString r = responsavel.trimmed();
    QString letra = QStringLiteral("O");
    // The match is case-sensitive and needs the blank before the hyphen: "PR-Prefeitura" stays
    // "O".
    if (r.startsWith(QLatin1String("PR -")))
        letra = QStringLiteral("P");
    else if (r.startsWith(QLatin1String("CA -")))
        letra = QStringLiteral("C");
    else if (r.startsWith(QLatin1String("UG -")))
        letra = QStringLiteral("I");
    // For "P" and "O" the body and unit are ignored, even when given.
    const bool porUnidade = letra == QLatin1String("C") || letra == QLatin1String("I");
    const QString sufixo = porUnidade ? shell::ZeroEsquerda(2, orgao) + shell::ZeroEsquerda(2, unidade)
                                      : QStringLiteral("AAAA");
    return municipio + exercicio + mes + letra + sufixo;
}

bool Zipar(const QString &pasta, const QString &nome, const QStringList &arquivos, QString *erro)
{
    const QString caminho = QDir(pasta).filePath(nome);
    const auto falha = [&](const QString &motivo) {
        if (erro)
            *erro = QStringLiteral("Não foi possível gravar o arquivo compactado %1: %2")
                        .arg(QDir::toNativeSeparators(caminho), motivo);
        return false;
    };
    QStringList existentes;
    for (const QString &a : arquivos)
        if (QFileInfo(a).isFile())
            existentes << a;
    if (existentes.isEmpty()) {
        QFile::remove(caminho);
        return true;
    }

    int codigo = 0;
    // libzip writes a temporary file beside the archive and renames it on
    // close: an earlier archive stays until the new one is whole.
    zip_t *zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, codigo);
        const QString motivo = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return falha(motivo);
    }
    for (const QString &a : existentes) {
        // Takes the whole file, from offset 0 to its end (-1). libzip reads it at zip_close, so
        // the file must stay in place until then.
        zip_source_t *fonte = zip_source_file(zip, QFile::encodeName(a).constData(), 0, -1);
        if (!fonte) {
            const QString motivo = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return falha(motivo);
        }
        const QByteArray entrada = QFileInfo(a).fileName().toUtf8();
        // Two paths with the same bare name share one entry, and the later one wins: "a/x.txt"
        // then "b/x.txt" packs only the second.
        const zip_int64_t indice = zip_file_add(zip, entrada.constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (indice < 0) {
            // The archive owns the source only once the add succeeds; until then it is freed here.
            zip_source_free(fonte);
            const QString motivo = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return falha(motivo);
        }
        if (zip_set_file_compression(zip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0) < 0) {
            const QString motivo = QString::fromLocal8Bit(zip_strerror(zip));
            zip_discard(zip);
            return falha(motivo);
        }
    }
    if (zip_close(zip) < 0) {
        // A failed close leaves the handle open. Its message is read before the discard frees it.
        const QString motivo = QString::fromLocal8Bit(zip_strerror(zip));
        zip_discard(zip);
        return falha(motivo);
    }
    return true;
}

} // namespace legacy
