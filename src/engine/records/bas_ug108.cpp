// UG 108 — managing units.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// Lists the budget units that have ordinary expense items under the chosen entities, with the
// managing unit code of the entity. The query sets both dates from the run's year instead of
// reading them from a table, and the layout turns each row into one line.
static QString sql(const RunParams &p)
{
    // The placeholder %2 stands twice and both are replaced: for the year 2024 DTINCLU and DTCAD
    // are 01.01.2024. COALESCE puts '000/0000' only where the law number is null, so an empty text
    // stays empty. DISTINCT folds a unit's many items into one row.
    return QStringLiteral(
               "SELECT DISTINCT E.CODAUDESP, U.ORGAO, U.UNIDADE,\n"
               "       CAST('01.01.%2' AS DATE) AS DTINCLU, CAST('01.01.%2' AS DATE) AS DTCAD,\n"
               "       U.NOME, COALESCE(U.LEI_NUMERO, '000/0000') AS LEI_NUMERO\n"
               "FROM TABUNIDADE U\n"
               "INNER JOIN DESDIS DD ON DD.FK_TABUNIDADE = U.PK_TABUNIDADE\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "WHERE DD.EXTRA = 'N'\n"
               "  AND E.EMPRESA IN %1\n"
               "ORDER BY U.ORGAO, U.UNIDADE")
        .arg(sql::entidades(p), sql::ano(p));
}

const RecordLayout &BASUG108()
{
    static const RecordLayout layout{
        LineLayout("BAS", "UG", "108", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                       {"DtIncluUnidOrc", "tipo:n;tam:8,8", src::dateTime("DTINCLU", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"NomeUnidGest", "tipo:c;tam:1,80", src::string("NOME")},
                       {"DtCadUnidGest", "tipo:n;tam:8,8", src::dateTime("DTCAD", 8)},
                       {"NumLeiCriaUnidGest", "tipo:c;tam:0,10", src::string("LEI_NUMERO")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodOrg,CodUnidOrc,DtIncluUnidOrc,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
