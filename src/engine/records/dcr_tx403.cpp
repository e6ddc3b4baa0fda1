// TX 403 — extra-budget revenue receipts of the month.
#include "dcr_shapes.h"
#include "records.h"

namespace engine::records {

// Positive entries of the extra-budget accounts (9...), but for those
// whose ledger account begins with 3237. Account and item are those of the
// entry's database.
static QString sql(const RunParams &p)
{
    // Payer and payroll commitment are LEFT JOINs, so an entry with neither is still reported:
    // entry 512 gets kind 7, document LANCAMENTO 512 and name DIVERSOS CONTRIBUINTES. A payroll
    // withholding is kind 6 whatever the length of the payer's document. The two column fragments
    // end without a comma or line break, which the template adds, while the join fragments bring
    // their own line breaks.
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO, REC.NLANC, REC.DTREC, REC.VAREC, REC.HISTO,\n"
               "%1,\n"
               "%2\n"
               "FROM RECEIT REC\n"
               "%3"
               "INNER JOIN EXTRA EX ON EX.EXTRA = REC.FICHA AND EX.DB = REC.DB\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA AND RD.DB = REC.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "%4"
               "LEFT JOIN DESFOR DF ON DF.CODIF = REC.CODIF\n"
               "WHERE RD.EXTRA = 'S'\n"
               "  AND EX.EXTRA LIKE '9%'\n"
               "  AND RD.BALCO NOT LIKE '3237%'\n"
               "  AND REC.VAREC > 0\n"
               "  AND %5")
        .arg(dcr::colunasContribuinte(), dcr::colunasCredito(), dcr::folhaRetida(), dcr::contaRecebedora(),
             dcr::doMes(p));
}

const RecordLayout &DCRTX403()
{
    // The contributor's document has 20 places here, against 25 in TR 401. A formatted CNPJ of 18
    // characters shrinks to its 14 digits, and the placeholder takes 11 characters plus the entry
    // number, so 19 with a number of eight digits. Value, history, contributor and credit are not
    // in the key list, so lines that differ only in those share a key.
    static const RecordLayout layout{
        LineLayout("DCR", "TX", "403", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"CodContaExtra", "tipo:c;tam:9,9", src::number("BALCO_TIPO")},
                       {"NumTalaoReceitExtra", "tipo:c;tam:1,8", src::number("NLANC")},
                       {"DtTalaoReceitExtra", "tipo:n;tam:8,8", src::dateTime("DTREC", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"ValReceitExtra", "tipo:d;tam:4,13", src::decimal("VAREC", 2)},
                       {"HistReceitExtra", "tipo:c;tam:1,255", src::string("HISTO")},
                       {"TipoDocIdentContr", "tipo:c;tam:1,1", src::number("TIPO_IDENT_CONTR")},
                       {"DadosDocIdentContr", "tipo:c;tam:1,20", src::limpo("IDENT_CONTR", dcr::kDocumentoContribuinte)},
                       {"NomeContr", "tipo:c;tam:1,60", src::string("NOME_CONTR")},
                   } + dcr::camposCredito(),
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumTalaoReceitExtra,DtTalaoReceitExtra,"
                   "DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
