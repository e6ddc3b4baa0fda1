#pragma once

#include <QString>

namespace registrations {

/// Why a new folder's name is refused (empty text: it is accepted): empty,
/// "." or "..", or holding a path separator.
QString nomePastaInvalido(const QString &nome);

/// The folder picker's status line for a folder: the path with a "/"
/// appended unless it already ends in "/" or "\".
QString linhaDeStatus(const QString &pasta);

/// Result of copying a file to a destination path.
enum class ResultadoCopia { Copiado, OrigemNaoExiste, DestinoExiste, Falhou };

/// Copies `origem` to `destino`, creating the destination's folder (one
/// level). An existing destination is replaced only with `substituir`. The
/// copy is written under a temporary name and renamed into place, so a
/// failed copy leaves the old file as it was. `erro` holds the reason of a
/// failure.
ResultadoCopia copiarArquivo(const QString &origem, const QString &destino, bool substituir, QString *erro = nullptr);

} // namespace registrations
