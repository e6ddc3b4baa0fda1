// AE 606 — commitment annulments entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// An annulment is a negative commitment naming the one it annuls (PKEMPA).
// It is total when the two values add up to zero. Its item is the one of its
// own database, not every item of that number.
static QString sql(const RunParams &p)
{
    // DP is the annulment and DP_A the commitment it annuls; an annulment whose PKEMPA finds no
    // commitment is dropped by the inner join. For a commitment of 500 and an annulment of -500
    // the sum is 0, giving 'T'; with -200 it is 300, giving 'P'. If SATUA is then 1000, ANTERIOR
    // is 1000 - 200 = 800, and VADEM is written as 200. The text put in for %1 must supply the
    // alias U and end in white space, as WHERE follows it directly.
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP_A.DATAE, DP_A.NEMPG, DP.NEMPG AS AN_NEMPG, DP.DATAE AS AN_DATAE,\n"
               "       IIF(COALESCE(DP_A.VADEM, 0) + COALESCE(DP.VADEM, 0) = 0, 'T', 'P') AS MOD_ANUL, DP.PRODU,\n"
               "       (COALESCE(DP.SATUA, 0) + COALESCE(DP.VADEM, 0)) AS ANTERIOR, ABS(DP.VADEM) AS VADEM, DP.SATUA\n"
               "FROM DESPES DP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN DESPES DP_A ON DP_A.PKEMP = DP.PKEMPA\n"
               "%1"
               "WHERE DP.VADEM < 0\n"
               "  AND E.EMPRESA IN %2\n"
               "  AND DD.EXTRA = 'N'\n"
               "  AND %3\n"
               "ORDER BY 1, 2, 4")
        .arg(dcd::unidadeDoItem("LEFT JOIN"), sql::entidades(p), sql::noMes(QStringLiteral("DP.DATAE"), p));
}

// Sets two commitments side by side on one line: DATAE and NEMPG come from the annulled one,
// AN_DATAE and AN_NEMPG from the annulment. Swapping a pair would still run but would turn the
// meaning of the line around.
const RecordLayout &DCDAE606()
{
    // DtRefDocAnul comes from src::refDoc(), not from a column of the query. The closing list
    // stops at the annulment's date and leaves out the mode, the history and the three amounts.
    static const RecordLayout layout{
        LineLayout("DCD", "AE", "606", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"DtEmissNotaEmpAnul", "tipo:n;tam:8,8", src::dateTime("DATAE", 8)},
                       {"NumNotaEmpAnul", "tipo:c;tam:1,8", src::number("NEMPG", 8)},
                       {"NumNotaAnul", "tipo:c;tam:1,8", src::number("AN_NEMPG", 8)},
                       {"DtRefDocAnul", "tipo:n;tam:6,6", src::refDoc()},
                       {"DtAnulNotaEmp", "tipo:n;tam:8,8", src::dateTime("AN_DATAE", 8)},
                       {"ModAnul", "tipo:c;tam:1,1", src::string("MOD_ANUL")},
                       {"HistAnulNotaEmp", "tipo:c;tam:1,255", src::string("PRODU")},
                       {"ValAntSaldoDota", "tipo:d;tam:4,13", src::decimal("ANTERIOR", 2)},
                       {"ValAnul", "tipo:d;tam:4,13", src::decimal("VADEM", 2)},
                       {"ValAtualSaldoDota", "tipo:d;tam:4,13", src::decimal("SATUA", 2)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmpAnul,NumNotaEmpAnul,NumNotaAnul,DtRefDocAnul,"
                   "DtAnulNotaEmp"),
        sql};
    return layout;
}

} // namespace engine::records
