// TR 401 — budget revenue receipts of the month.
#include "dcr_shapes.h"
#include "records.h"

namespace engine::records {

// A receipt is positive on an ordinary item and negative on a deduction item;
// the deduction's value is written positive. A row of KALDE_DEPARA_CODREC
// replaces code and source only when the replacement is in the budget
// imported from the RE files (KALDE_ORC_RE201) for the same organ and unit;
// the new code is compared as the file writes it, right-filled with zeros
// to 15, whichever form the table holds it in.
static QString sql(const RunParams &p)
{
    // The same expression is both the code written and the key looked up in DEPARA, so the two
    // cannot drift apart. With an origin code of 1.1.1.2.50.0.1, an ordinary item gives 11125001,
    // and a deduction from that item whose own code starts with 95 gives 9511125001.
    const QString codigo = dcr::codigoReceita();
    // The three parts are compared as one text, with bars between them so that digits cannot slide
    // from one part into the next: a new code 11125001 begins the text as 111250010000000|. If a
    // part is NULL the whole text is NULL and matches nothing, so a replacement is taken with all
    // three parts or not at all.
    const QString mapeado =
        QStringLiteral("RPAD(TRIM(TDC.CODRE_NOVO), 15, '0') || '|' || TDC.GRUPO_FONTE_NOVO || '|' || TDC.ESPECIF_FONTE_NOVO");
    // The DEPARA join reads U, RD and the item codes, so it must come after the fragments that
    // join them. Its subquery can only return the text it was asked for or NULL, which makes it an
    // existence test; FIRST 1 keeps it to one row when the budget holds the same code and source
    // several times. As a LEFT JOIN it leaves a receipt without a valid replacement in place, and
    // COALESCE then falls back to the item's own values.
    return QStringLiteral("WITH ") + sql::deParaReceitas()
         + QStringLiteral(
               "\nSELECT DISTINCT U.ORGAO, U.UNIDADE,\n"
               "       COALESCE(TDC.CODRE_NOVO, %1) AS CODRE,\n"
               "       COALESCE(TDC.GRUPO_FONTE_NOVO, SUBSTRING(RD.FONRO FROM 1 FOR 1)) AS GRUPO_FONTE,\n"
               "       COALESCE(TDC.ESPECIF_FONTE_NOVO, SUBSTRING(RD.FONRO FROM 2 FOR 9)) AS ESPEC_FONTE,\n"
               "       REC.NLANC, REC.DTREC, IIF(RD.CODRE LIKE '9%', REC.VAREC * (-1), REC.VAREC) AS VAREC, REC.HISTO,\n"
               "%2,\n"
               "%3,\n"
               "       RD.COMPFR_STN\n"
               "FROM RECEIT REC\n"
               "%4"
               "%5"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "%6"
               "LEFT JOIN DESFOR DF ON DF.CODIF = REC.CODIF\n"
               "LEFT JOIN DEPARA TDC ON TDC.CODRE_ORIG = %1\n"
               "      AND TDC.GRUPO_FONTE_ORIG = SUBSTRING(RD.FONRO FROM 1 FOR 1)\n"
               "      AND TDC.ESPECIF_FONTE_ORIG = SUBSTRING(RD.FONRO FROM 2 FOR 9)\n"
               "      AND %7 = (SELECT FIRST 1 RPAD(TRIM(RE.CODRECEITORC), 15, '0') || '|' || RE.CODGRUPFONT || '|'\n"
               "                       || RE.CODESPFONT\n"
               "                FROM KALDE_ORC_RE201 RE\n"
               "                WHERE RE.CODORG = U.ORGAO AND RE.CODUNIDORC = U.UNIDADE\n"
               "                  AND RPAD(TRIM(RE.CODRECEITORC), 15, '0') || '|' || RE.CODGRUPFONT || '|'\n"
               "                      || RE.CODESPFONT = %7)\n"
               "WHERE RD.EXTRA = 'N'\n"
               "  AND ((REC.VAREC > 0 AND RD.CODRE NOT LIKE '9%') OR (REC.VAREC < 0 AND RD.CODRE LIKE '9%'))\n"
               "  AND %8")
        .arg(codigo, dcr::colunasContribuinte(), dcr::colunasCredito(), dcr::folhaRetida(), dcr::itemDaReceita(),
             dcr::contaRecebedora(), mapeado, dcr::doMes(p));
}

const RecordLayout &DCRTR401()
{
    // The receipt date is DTREC, while the month is chosen by DTLAN, which is written as the
    // credit date, so the two can lie in different months. The credit fields read the columns of
    // colunasCredito(), which the query must therefore keep selecting.
    static const RecordLayout layout{
        LineLayout("DCR", "TR", "401", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                       {"CodReceitOrc", "tipo:c;tam:15,15", src::numberDireita("CODRE", 15)},
                       {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE")},
                       {"CodEspecFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE")},
                       {"NumTalaoReceit", "tipo:c;tam:1,8", src::number("NLANC")},
                       {"DtTalaoReceit", "tipo:n;tam:8,8", src::dateTime("DTREC", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"ValReceit", "tipo:d;tam:4,13", src::decimal("VAREC", 2)},
                       {"HistReceitOrc", "tipo:c;tam:1,255", src::string("HISTO")},
                       {"TipoDocIdentContr", "tipo:c;tam:1,1", src::number("TIPO_IDENT_CONTR")},
                       {"DadosDocIdenContr", "tipo:c;tam:1,25", src::limpo("IDENT_CONTR", dcr::kDocumentoContribuinte)},
                       {"NomeContr", "tipo:c;tam:1,60", src::string("NOME_CONTR")},
                   } + dcr::camposCredito() + QList<FieldDef>{
                       {"CodComplemFont", "tipo:c;tam:4,4", src::number("COMPFR_STN", 4)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodReceitOrc,CodGrupFont,CodEspecFont,NumTalaoReceit,"
                   "DtTalaoReceit,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
