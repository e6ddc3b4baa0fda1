#pragma once

#include <QString>

namespace shell {

/// Whether the engine's text says a write to the database file failed (the
/// disk full, a device error): nothing more may be written on that
/// attachment, or the file may be left unreadable.
bool gravacaoNaBaseFalhou(const QString &textoDoBanco);

/// Free bytes on the disk of a local database ("path"); -1 for a database
/// on a server ("server:path"), whose disk this desk cannot see.
qint64 espacoLivreDaBase(const QString &base);

/// "O disco da base de dados está cheio: ..." naming the folder of `base`
/// and its free space (or the server), followed by `depois` (what became of
/// the work).
QString mensagemDiscoCheio(const QString &base, const QString &depois);

/// A size for the user: "512 KB", "3,5 MB".
QString tamanhoLegivel(qint64 bytes);

} // namespace shell
