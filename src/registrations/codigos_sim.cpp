/*
 * Describes three grids in which court codes are typed against rows of the accounting tables. Each
 * builder returns a fresh GradeCodigosDef by value and leaves unset fields at their defaults,
 * among them the success text and CODTCE as the code cell that sets the colour. The ORDER BY
 * stands inside select, which works while filtroVazios is empty: a filter belongs before the
 * order, so adding one means moving that clause to ordem.
 */
#include "codigos_def.h"

namespace registrations {

// The three court-code screens differ only in their query, columns and words.

GradeCodigosDef codigosPoder()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FSIMPoder");
    d.caption = QStringLiteral("Códigos para Orgãos - Arquivo \"OR.BAS - 103\"");
    d.cabecalho = QStringLiteral("  ORGÃOS");
    d.dica = QStringLiteral("[Unidade Orçamentária - SIM] >  Preencha a Coluna \"OR TCM\"");
    d.topicoAjuda = QStringLiteral("::/IDH_Topic2010.htm");
    d.textoFalha = QStringLiteral("Ocorreram erros e a operação foi cancelada");
    // Only powers with at least one DESDIS row whose EXTRA is 'N' are listed. A power with five
    // such rows would come out of the join five times; DISTINCT folds them into one grid row.
    // ORDER BY 1, 3 goes by position, here PODER then NOME, so reordering the selected columns
    // changes the sort.
    d.select = QStringLiteral("SELECT DISTINCT P.PODER, P.CODTCE, P.NOME FROM TABPODER P "
                              "INNER JOIN DESDIS D ON D.PODER = P.PODER WHERE D.EXTRA = 'N' ORDER BY 1, 3");
    d.baseTable = QStringLiteral("TABPODER");
    d.keyFields = {QStringLiteral("PODER")};
    d.editaveis = {QStringLiteral("CODTCE")};
    d.colunas = {{QStringLiteral("PODER"), QStringLiteral("OR")},
                 {QStringLiteral("CODTCE"), QStringLiteral("OR  TCM")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    return d;
}

GradeCodigosDef codigosUnidadeOrcamentaria()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FSIMUOrcamentaria");
    d.caption = QStringLiteral("Relacionamento de Códigos para Unidades Orçamentárias - Arquivo \"UO.BAS - 104\"");
    d.cabecalho = QStringLiteral("  UNIDADES ORÇAMENTÁRIAS");
    d.dica = QStringLiteral("[Unidade Orçamentária - SIM] >  Preencha a Coluna \"UO TCM\" ");
    d.topicoAjuda = QStringLiteral("::/IDH_Topic2010.htm");
    d.textoFalha = QStringLiteral("Ocorreram Erros! Operação Cancelada!");
    // Both tables have a CODTCE. The power's is renamed PODERTCE so that the plain name stays with
    // TABORGAO, the table being saved.
    d.select = QStringLiteral("SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
                              "INNER JOIN TABPODER P ON P.PODER = O.PODER ORDER BY O.PODER, O.ORGAO");
    d.baseTable = QStringLiteral("TABORGAO");
    d.keyFields = {QStringLiteral("PODER"), QStringLiteral("ORGAO")};
    d.editaveis = {QStringLiteral("CODTCE")};
    // PODER is selected but not shown, because the key needs it; the user sees the power's court
    // code under "OR" instead.
    d.colunas = {{QStringLiteral("PODERTCE"), QStringLiteral("OR")},
                 {QStringLiteral("ORGAO"), QStringLiteral("UO")},
                 {QStringLiteral("CODTCE"), QStringLiteral("UO  TCM")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")}};
    return d;
}

GradeCodigosDef codigosUnidadeGestora()
{
    GradeCodigosDef d;
    d.objectName = QStringLiteral("FSIMUnidade");
    d.relataExibicao = true;
    d.caption = QStringLiteral("Relacionamento de Códigos para Unidades Gestoras - Arquivo \"UG.BAS - 108\"");
    d.cabecalho = QStringLiteral("  UNIDADES GESTORAS");
    d.dica = QStringLiteral("[Unidade Gestora - SIM] >  Preencha a Coluna \"UG TCM\"");
    d.topicoAjuda = QStringLiteral("::/IDH_Topic2020.htm");
    d.textoFalha = QStringLiteral("Ocorreram erros! Operação cancelada!");
    // The inner joins leave out a unit whose power or budget unit has no row. TABORGAO is matched
    // on PODER and ORGAO together, the same pair that keys it in codigosUnidadeOrcamentaria.
    d.select = QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODTCE, P.CODTCE AS PODERTCE, "
                              "O.CODTCE AS ORGAOTCE, U.LEI_NUMERO, U.DT_LEI FROM TABUNIDADE U "
                              "INNER JOIN TABPODER P ON P.PODER = U.PODER "
                              "INNER JOIN TABORGAO O ON O.PODER = U.PODER AND O.ORGAO = U.ORGAO "
                              "ORDER BY U.PODER, U.ORGAO, U.UNIDADE");
    d.baseTable = QStringLiteral("TABUNIDADE");
    d.keyFields = {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")};
    // The law number and date can be typed too, but camposCodigo keeps its default, so filling
    // them does not turn a row green; only CODTCE does.
    d.editaveis = {QStringLiteral("CODTCE"), QStringLiteral("LEI_NUMERO"), QStringLiteral("DT_LEI")};
    d.colunas = {{QStringLiteral("ORGAO"), QStringLiteral("OR")},
                 {QStringLiteral("UNIDADE"), QStringLiteral("UO")},
                 {QStringLiteral("CODTCE"), QStringLiteral("UG TCM")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("LEI_NUMERO"), QStringLiteral(" Nº LEI")},
                 {QStringLiteral("DT_LEI"), QStringLiteral(" DATA LEI")}};
    d.centralizadas = {QStringLiteral("CODTCE")};
    return d;
}

} // namespace registrations
