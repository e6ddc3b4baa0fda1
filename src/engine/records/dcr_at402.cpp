// AT 402 — annulments of budget revenue receipts of the month.
#include "dcr_shapes.h"
#include "records.h"

namespace engine::records {

// The annulling entry is negative on an ordinary item and positive on a
// deduction item. Its number is the annulled receipt's; the annulling
// entry's date is written as the receipt date and the annulled receipt's
// entry date as the annulment date, as the files already sent carry them.
// An annulment of the receipt's whole value, to the cent, is total ("T").
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, %1 AS CODRE,\n"
               "       SUBSTRING(RD.FONRO FROM 1 FOR 1) AS GRUPO_FONTE, SUBSTRING(RD.FONRO FROM 2 FOR 9) AS ESPEC_FONTE,\n"
               "       REC.NLANC_ANULA AS NLANC, REC.DTLAN, RA.DTLAN AS DTREC,\n"
               "       IIF(CAST(REC.VAREC * (-1) AS NUMERIC(14,2)) = CAST(RA.VAREC AS NUMERIC(14,2)), 'T', 'P') AS MOD_ANUL_REC,\n"
               "       IIF(RD.CODRE LIKE '9%', REC.VAREC, REC.VAREC * (-1)) AS VAREC, REC.HISTO, RD.COMPFR_STN\n"
               "FROM RECEIT REC\n"
               "%2"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "%3"
               "LEFT JOIN RECEIT RA ON RA.NLANC = REC.NLANC_ANULA\n"
               "WHERE RD.EXTRA = 'N'\n"
               "  AND ((REC.VAREC < 0 AND RD.CODRE NOT LIKE '9%') OR (REC.VAREC > 0 AND RD.CODRE LIKE '9%'))\n"
               "  AND %4")
        .arg(dcr::codigoReceita(), dcr::itemDaReceita(), dcr::contaRecebedora(), dcr::doMes(p));
}

const RecordLayout &DCRAT402()
{
    static const RecordLayout layout{
        LineLayout("DCR", "AT", "402", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                       {"CodReceitOrc", "tipo:c;tam:15,15", src::numberDireita("CODRE", 15)},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE")},
                       {"CodEspecFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE")},
                       {"NumTalaoReceit", "tipo:c;tam:1,8", src::string("NLANC")},
                       {"DtTalaoReceit", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                       {"DtAnulTalaoReceit", "tipo:n;tam:8,8", src::dateTime("DTREC", 8)},
                       {"DtRefDocAnul", "tipo:n;tam:6,6", src::refDoc()},
                       {"ModAnulTalaoReceit", "tipo:c;tam:1,1", src::string("MOD_ANUL_REC")},
                       {"ValAnul", "tipo:d;tam:4,13", src::decimal("VAREC", 2)},
                       {"HistAnul", "tipo:c;tam:1,255", src::string("HISTO")},
                       {"CodComplemFont", "tipo:c;tam:4,4", src::number("COMPFR_STN", 4)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspecFont,NumTalaoReceit,"
                   "DtTalaoReceit,DtAnulTalaoReceit,DtRefDocAnul,ModAnulTalaoReceit,CodComplemFont"),
        sql};
    return layout;
}

} // namespace engine::records
