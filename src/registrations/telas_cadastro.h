#pragma once

#include "cadastro_def.h"

namespace registrations {

/// Bodies of OR 103 (`TFrmCadOrgao`, table TABEMPRESA, connection dmFD).
CadastroDef cadOrgao();
/// Managers and expense authorisers of GE 101 (`TFrmCadGestor`, TCMCE_GEST, dmFD).
CadastroDef cadGestor();
/// Persons responsible for the files, RC 999 (`TfrmResponsaveis`, TCMCE_RESP, dm).
CadastroDef responsaveis();
/// Entities completed for OR 103 (`TfrmOrgaoSIM`, TABEMPRESA, dm): changed only, never added.
CadastroDef cadOrgaoSim();
/// The budget unit that receives the revenue entries (`TFrmUnidadeReceita`, CADCLI.KALDE_REC).
CadastroDef unidadeReceita();
/// Categories of expense paid through the payroll and their payroll type
/// (`TFrmFolha`, TCMCE_FOLHA, dm), read by the payroll comparison.
CadastroDef tiposFolha();
/// Travel data of per-diem liquidations for DA 805 (`TFrmCadDiarias`,
/// TCMCE_DIARIA, dm), keyed by the liquidation.
CadastroDef cadDiarias();
/// Public works and engineering services for OS 901 and MO 902
/// (`TFrmCadObras`, TCMCE_OBRA, dm), keyed by the code the user types.
CadastroDef cadObras();

} // namespace registrations
