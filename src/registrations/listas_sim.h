#pragma once

#include "cadastro_def.h"

namespace registrations {

/// Office codes of the SIM (GE 101 `CARGO`, RC 999 `GESTOR_CARGO`): shown
/// as "00 - Prefeito", stored as "00".
ListaValores cargosSim();
/// Kinds of entity of OR 103 (`TIPO_TCE`), stored as integers.
ListaValores tiposEntidade();
/// Forms of entry of a manager (`INGRESSO`).
ListaValores formasIngresso();
/// Kinds of bond of a manager (`VINCULO`).
ListaValores tiposVinculo();
/// Duty a manager is bound to (`TCMCE_GEST.TIPO`), stored as "1" to "3".
ListaValores cargosVinculados();
/// What a category is paid through (`TCMCE_FOLHA.TIPO`): "F" payroll, "D" per diems.
ListaValores tiposPagamentoFolha();
/// Payroll types (`TCMCE_FOLHA.TIPO_FOLHA`): shown as "AN - Ativo Normal", stored as "AN".
ListaValores tiposDaFolha();

} // namespace registrations
