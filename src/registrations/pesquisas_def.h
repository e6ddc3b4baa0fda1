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
    /// The filtering lookup (`TFrmPesquisar`): a title, a filter edit over
    /// the grid's current column, "Confirmar" and "Cancelar".
    bool filtro = false;
    QString titulo = QStringLiteral("Pesquisar ");
};

/// The filtering lookup over any query, with its title.
PesquisaDef pesquisar(const QString &titulo, const QString &select);

/// Entities of TABEMPRESA (`TFrmPesquisaEmpresa`).
PesquisaDef pesquisaEmpresa();
/// Managing units with budget allocations (`TFrmPesquisaUnidade`).
PesquisaDef pesquisaUnidade();
/// Budget units with budget allocations and their court codes (`TFrmPesquisaUnidadeOrcamentaria`).
PesquisaDef pesquisaUnidadeOrcamentaria();

} // namespace registrations
