// AX 404 — annulments of extra-budget revenue receipts of the month.
#include "dcr_shapes.h"
#include "records.h"

namespace engine::records {

// Negative entries of the extra-budget accounts, written positive; every one
// is a total annulment. Account and item are those of the entry's database.
static QString sql(const RunParams &p)
{
    // An entry of zero is in neither this record nor TX 403, which takes the values above 0 under
    // the same account filters; an entry of -150.00 is written here as 150.00. NOT LIKE on a NULL
    // is not true in SQL, so an item without a ledger account is left out too. The month filter
    // reads RD and REC, so both aliases must stay in the FROM clause.
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO, REC.NLANC, REC.DTLAN, REC.DTREC,\n"
               "       'T' AS MOD_ANUL_REC, (REC.VAREC * (-1)) AS VAREC, REC.HISTO\n"
               "FROM RECEIT REC\n"
               "INNER JOIN EXTRA EX ON EX.EXTRA = REC.FICHA AND EX.DB = REC.DB\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA AND RD.DB = REC.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "%1"
               "WHERE RD.EXTRA = 'S'\n"
               "  AND EX.EXTRA LIKE '9%'\n"
               "  AND RD.BALCO NOT LIKE '3237%'\n"
               "  AND REC.VAREC < 0\n"
               "  AND %2")
        .arg(dcr::contaRecebedora(), dcr::doMes(p));
}

// The layout is built on the first call and lives until the program ends, so the reference stays
// valid. The query function is handed over uncalled, because its text depends on the parameters of
// each run.
const RecordLayout &DCRAX404()
{
    // Each name given to a src reader must match a column or alias of the query above.
    static const RecordLayout layout{
        LineLayout("DCR", "AX", "404", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"CodContaExtra", "tipo:c;tam:9,9", src::number("BALCO_TIPO")},
                       {"NumTalaoReceitExtra", "tipo:c;tam:1,8", src::number("NLANC")},
                       {"DtTalaoReceitExtra", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                       {"DtAnulTalaoReceitExtra", "tipo:n;tam:8,8", src::dateTime("DTREC", 8)},
                       {"DtRefDocAnul", "tipo:n;tam:6,6", src::refDoc()},
                       {"ModAnulReceitExtra", "tipo:c;tam:1,1", src::string("MOD_ANUL_REC")},
                       {"ValAnul", "tipo:d;tam:4,13", src::decimal("VAREC", 2)},
                       {"HistAnul", "tipo:c;tam:1,255", src::string("HISTO")},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumTalaoReceitExtra,DtTalaoReceitExtra,"
                   "DtAnulTalaoReceitExtra,DtRefDocAnul,ModAnulReceitExtra"),
        sql};
    return layout;
}

} // namespace engine::records
