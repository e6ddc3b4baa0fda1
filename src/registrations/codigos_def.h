#pragma once

#include "cadastro_def.h"
#include "pesquisas_def.h"

namespace registrations {

/// A code-mapping grid: one row per accounting-database row, only the
/// declared columns editable, the court code painted green when filled and
/// red when empty, "&OK" saving every edited row in one transaction.
struct GradeCodigosDef {
    QString objectName;
    QString caption;
    bool relataExibicao = false; ///< the window reports its showing (usage statistics)
    QString cabecalho;   ///< header bar above the grid
    QString dica;        ///< hint in the bottom bar
    QString topicoAjuda;
    QString textoFalha;  ///< shown when the save was refused
    QString textoSucesso = QStringLiteral("Alteração Salva Com Sucesso!");
    /// The success box so captioned, with the information icon; empty: the
    /// standard warning box.
    QString legendaSucesso;
    QString rotuloStatus; ///< a status panel in the bottom bar; empty: none

    QString select;
    /// "Mostrar Somente os NÃO preenchidos": the condition joined to the
    /// select while the box is ticked; empty: the window has no such box.
    QString filtroVazios;
    QString ordem;       ///< after the filter: " ORDER BY ..."
    bool releAoGravar = false; ///< the list is read again after every save
    QString baseTable;
    QStringList keyFields;
    UpdateMode updateMode = UpdateMode::ChangedFields;
    QStringList editaveis;  ///< the only columns a user may type into
    /// The code cells: green when every one of them is filled, red otherwise.
    QStringList camposCodigo = {QStringLiteral("CODTCE")};
    /// Pick list of the first code column (typed values are accepted too).
    QStringList listaCodigos;

    /// F2 in the grid: a lookup filtered by the current row (lookup
    /// parameter <- row field), whose chosen row is copied into the current
    /// row (lookup field -> row field) and kept until "&OK".
    PesquisaDef (*pesquisaF2)() = nullptr;
    QList<QPair<QString, QString>> parametrosF2;
    QList<QPair<QString, QString>> copiaF2;
    /// The lookup's status line: these fields of the current row joined by " - ".
    QStringList statusF2;
    /// The save button's caption and hint.
    QString rotuloGravar = QStringLiteral("&OK");
    QString dicaGravar;
    QList<ColunaDef> colunas;
    QStringList centralizadas;
    /// A click on a column's title sorts by it ascending; with this, each
    /// further click on the same title turns the order.
    bool ordemAlternada = false;
};

/// Court codes of the powers (OR 103; `TFSIMPoder`, table TABPODER).
GradeCodigosDef codigosPoder();
/// Court codes of the budget units (UO 104; `TFSIMUOrcamentaria`, TABORGAO).
GradeCodigosDef codigosUnidadeOrcamentaria();
/// Court codes, law number and date of the managing units (UG 108; `TFSIMUnidade`, TABUNIDADE).
GradeCodigosDef codigosUnidadeGestora();

/// Court codes of the extra-budget accounts (`TFrmRelacionaExtra`, EXTRA).
GradeCodigosDef relacionaExtra();
/// Court codes of the resource-source groups (`TFrmRelacionaFonteRecurso`, FONGRUPO).
GradeCodigosDef relacionaFonteRecurso();
/// Bank accounts related to court budget units (`TFRMCCorrente`, DESCON).
GradeCodigosDef relacionaContaCorrente();

} // namespace registrations
