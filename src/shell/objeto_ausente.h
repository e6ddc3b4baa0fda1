#pragma once

#include "app_errors.h"

#include <QString>

class QSqlError;

namespace shell {

/// What the year database lacks when a query of `sql` failed with the
/// engine's `textoDoBanco` ("Column unknown", "Table unknown", "Procedure
/// unknown"), named as a user can look it up: "a coluna DB da tabela
/// DESALD", "a tabela VIEWLIQ", "o procedimento SITUACAO". Empty when the
/// failure is of another kind. A column is named by its table when the
/// query's alias stands for one table only.
QString objetoAusente(const QString &textoDoBanco, const QString &sql);

/// The message of a file's query that could not run: for an object the
/// accounting database lacks, which one and what to do; any other failure
/// as the database gave it.
QString falhaDaLeitura(const QString &textoDoBanco, const QString &sql);

/// The error of a query of `sql` that failed: falhaDaLeitura's message with
/// the engine's code.
SqlError erroDeLeitura(const QSqlError &erro, const QString &sql);

} // namespace shell
