#pragma once

#include <QSqlError>
#include <QString>

namespace platform {

/// Whether the engine's text says the attachment itself is gone (the server
/// stopped or restarted, the network dropped, the database was shut down):
/// every later statement on it fails the same way until it is opened again.
/// Such a failure says nothing about the data being read or written.
bool conexaoPerdida(const QString &textoDoBanco);
bool conexaoPerdida(const QSqlError &erro);

} // namespace platform
