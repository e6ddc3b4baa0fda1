#pragma once

#include "cadastro_def.h"

namespace registrations::rpps {

/// Investment committee, CI 965 (`TFrmRPPSComite`, RPPS_COMITE).
CadastroDef comite();
/// Committee members, MI 966 (`TFrmRPPSComiteMembro`, RPPS_COMITE_MEMBROS).
CadastroDef comiteMembros();
/// Councils, CN 968 (`TFrmRPPSConselho`, RPPS_CONSELHO).
CadastroDef conselho();
/// Council members, ME 969 (`TFrmRPPSConselhoMembro`, RPPS_CONSELHO_MEMBROS).
CadastroDef conselhoMembros();
/// Investments, IN 967 (`TFrmRPPSInvestimento`, RPPS_INVESTIMENTO).
CadastroDef investimento();
/// Resource-allocation policy, AR 971 (`TFrmRPPSAlocacaoRecursos`).
CadastroDef alocacaoRecursos();
/// Legal instruments, LR 970 (`TFrmRPPSLegislacao`, RPPS_LEGISLACAO).
CadastroDef legislacao();
/// Debt instalment agreements, PR 972 (`TFrmRPPSParcelamento`).
CadastroDef parcelamento();

/// The screen of a record number of the menu tree (965 to 972); false for
/// any other number.
bool telaDoRegistro(int registro, CadastroDef &def);

} // namespace registrations::rpps
