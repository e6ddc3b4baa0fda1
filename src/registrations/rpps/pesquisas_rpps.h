#pragma once

#include "pesquisas_def.h"

namespace registrations::rpps {

// The filtering lookups the pension-regime screens open beside their codes.
PesquisaDef pesquisaEntidades();
PesquisaDef pesquisaGestorComite();
PesquisaDef pesquisaGestorConselho();
PesquisaDef pesquisaFundo();
PesquisaDef pesquisaConta();
PesquisaDef pesquisaInstrLegal();
PesquisaDef pesquisaInstrLegalExtincao();
PesquisaDef pesquisaInstrLegalMembro();
PesquisaDef pesquisaInstrLegalConselho();
PesquisaDef pesquisaInstrLegalExtincaoConselho();
PesquisaDef pesquisaComites();
PesquisaDef pesquisaConselhos();

} // namespace registrations::rpps
