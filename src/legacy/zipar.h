#pragma once

#include <QString>
#include <QStringList>

namespace legacy {

/// Name of a run's archive without ".zip": municipality + exercise + month
/// + "P", "C" or "I" for a responsible text starting "PR -", "CA -" or
/// "UG -" ("O" otherwise) + for "UG -" and "CA -" the two-digit body and
/// budget unit, else "AAAA". ("057", "2023", "01", "PR - Prefeitura" gives
/// "057202301PAAAA".)
QString nomeArquivoZip(const QString &municipio, const QString &exercicio, const QString &mes,
                       const QString &responsavel, const QString &orgao = {}, const QString &unidade = {});

/// Writes `pasta`/`nome` as a zip archive of `arquivos`, each compressed
/// with deflate under its bare file name, in the given order; files that no
/// longer exist are left out. The archive replaces an earlier one of that
/// name only once it is whole. With no file to pack nothing is written and
/// an earlier archive of that name is removed. False with the reason in
/// Portuguese when the archive cannot be written.
bool Zipar(const QString &pasta, const QString &nome, const QStringList &arquivos, QString *erro = nullptr);

} // namespace legacy
