#pragma once

#include "user_message.h"
#include "year_database.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace shell {

/// Runs `trabalho` on a connection of its own to the year database, opened
/// and closed on the calling thread (a worker's connection belongs to it
/// alone). When the database refuses the connection nothing runs, false is
/// returned and `recusa` gets the translated messages, each preceded by the
/// line `prefixo`.
bool comConexaoPropria(const QString &nome, const YearDatabase &database,
                       const std::function<void(QSqlDatabase)> &trabalho, const QString &prefixo,
                       QList<UserMessage> *recusa);

} // namespace shell
