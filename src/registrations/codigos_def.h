#pragma once

#include "cadastro_def.h"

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

    QString select;
    QString baseTable;
    QStringList keyFields;
    QStringList editaveis;  ///< the only columns a user may type into
    QString campoCodigo = QStringLiteral("CODTCE");
    QList<ColunaDef> colunas;
    QStringList centralizadas;
};

/// Court codes of the powers (OR 103; `TFSIMPoder`, table TABPODER).
GradeCodigosDef codigosPoder();
/// Court codes of the budget units (UO 104; `TFSIMUOrcamentaria`, TABORGAO).
GradeCodigosDef codigosUnidadeOrcamentaria();
/// Court codes, law number and date of the managing units (UG 108; `TFSIMUnidade`, TABUNIDADE).
GradeCodigosDef codigosUnidadeGestora();

} // namespace registrations
