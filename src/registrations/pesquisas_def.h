#pragma once

#include "cadastro_def.h"

namespace registrations {

/// A lookup: a read-only query (named parameters allowed, bound by the
/// caller) shown in a grid; OK or a double click returns the current row.
struct PesquisaDef {
    QString objectName;
    QString caption = QStringLiteral("Pesquisa");
    QString cabecalho;          ///< header above the grid; empty: none
    QString select;
    QList<ColunaDef> colunas;
};

/// Entities of TABEMPRESA (`TFrmPesquisaEmpresa`).
PesquisaDef pesquisaEmpresa();
/// Managing units with budget allocations (`TFrmPesquisaUnidade`).
PesquisaDef pesquisaUnidade();
/// Budget units with budget allocations and their court codes (`TFrmPesquisaUnidadeOrcamentaria`).
PesquisaDef pesquisaUnidadeOrcamentaria();
/// Court extra-budget codes of KALDE_BALCO_SIM beginning with :TIPO, the
/// entity's type (`TFrmPesquisaTCE`).
PesquisaDef pesquisaBalcoSim();

} // namespace registrations
