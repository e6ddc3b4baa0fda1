#pragma once

#include <QString>

namespace engine {

/// Dates of a generation run for a reference month.
struct Periodo {
    QString dataIni;  ///< "01.mm.yyyy"
    QString dataFim;  ///< last day, "dd.mm.yyyy"
    QString exercOrc; ///< year + "00"
};

/// The run's dates for a month (1 to 12) of a four-digit year; throws
/// shell::AppError with the user's message for anything else (the budget
/// reference "00" has no month).
Periodo periodoDoMes(int mes, const QString &ano);

/// Entity type of a responsible-party item: 1 prefeitura ("PR"), 2 câmara
/// ("CA"), 0 managing units ("UG") or nothing chosen.
int tipoEntidade(int responsavelIndex);

/// Query of the run's entity list for an entity type.
QString sqlEntidades(int tipo);

} // namespace engine
