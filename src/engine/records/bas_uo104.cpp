// UO 104 — every budget unit, plus the fixed row named after the client.
#include "records.h"

namespace engine::records {

// The entity list is not used: every unit of the database is reported.
static QString sql(const RunParams &)
{
    // A unit enters through a DESORC row or a DESDIS row with EXTRA 'N'. The third branch adds the
    // 'AA' row, one for each different CLNT1 in CADCLI and none if that table is empty. EMPRESA is
    // cast to text because the branches of a UNION need matching column types and this one
    // supplies 'AA'.
    return QStringLiteral(
        "WITH UNIDADES AS (\n"
        "  SELECT U.ORGAO, U.UNIDADE, E.TIPO_TCE, U.NOME, E.ADM, CAST(E.EMPRESA AS VARCHAR(10)) AS EMPRESA\n"
        "  FROM TABUNIDADE U\n"
        "  INNER JOIN DESORC DSO ON DSO.PODER = U.PODER AND DSO.ORGAO = U.ORGAO AND DSO.UNIDADE = U.UNIDADE\n"
        "                       AND DSO.DB = U.DB\n"
        "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DSO.EMPRESA\n"
        "  UNION\n"
        "  SELECT U.ORGAO, U.UNIDADE, E.TIPO_TCE, U.NOME, E.ADM, CAST(E.EMPRESA AS VARCHAR(10)) AS EMPRESA\n"
        "  FROM TABUNIDADE U\n"
        "  INNER JOIN DESDIS DSD ON DSD.PODER = U.PODER AND DSD.ORGAO = U.ORGAO AND DSD.UNIDADE = U.UNIDADE\n"
        "                       AND DSD.DB = U.DB AND DSD.EXTRA = 'N'\n"
        "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DSD.EMPRESA\n"
        "  UNION\n"
        "  SELECT 'AA' AS ORGAO, 'AA' AS UNIDADE, 0 AS TIPO_TCE, CC.CLNT1 AS NOME, 'D' AS ADM, 'AA' AS EMPRESA\n"
        "  FROM CADCLI CC\n"
        ")\n"
        "SELECT DISTINCT ORGAO, UNIDADE, TIPO_TCE, NOME, ADM\n"
        "FROM UNIDADES");
}

const RecordLayout &BASUO104()
{
    // Organ and unit are read as strings because the fixed row holds 'AA' in both, which is no
    // number. Its TIPO_TCE of 0 goes through the same two-character fill as the other rows. The
    // query function keeps its unused parameter so that it can be handed over here like those of
    // the other records.
    static const RecordLayout layout{
        LineLayout("BAS", "UO", "104", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::string("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:1,4", src::string("UNIDADE")},
                       {"CodTipoUnid", "tipo:c;tam:2,2", src::number("TIPO_TCE", 2)},
                       {"NomeUnidOrc", "tipo:c;tam:1,80", src::string("NOME")},
                       {"TipoAdm", "tipo:c;tam:1,1", src::string("ADM")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc"),
        sql};
    return layout;
}

} // namespace engine::records
