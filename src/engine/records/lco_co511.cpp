// CO 511 — contracts published in the month.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// A contract counts when it has a positive commitment of a budget item,
// whatever that commitment's date; the signer is the manager of the item's
// unit in office on the day the contract was signed. Commitments on items of several units or works may repeat a
// contract: the duplicate-key check reports it.
static QString sql(const RunParams &p)
{
    // The commitments come first, as DP, and the other tables hang on them; that fragment must end
    // with its own line break, because INNER JOIN follows it directly. The manager's join reads
    // U.CODLO and CT.DTASSI, so it has to stay after the unit and the contract. Unit, manager and
    // work are LEFT JOINs: a contract lacking one of them is still listed, with those columns
    // NULL. A contract type other than O1, or none, gives 'O'.
    return QStringLiteral(
               "SELECT DISTINCT TG.CPF AS CPF_GEST_RESP_FIRM, TG.CPF AS CPF_GEST_RESP_FIRM_ORIG, CT.CONTRATONUM,\n"
               "       CT.DTASSI AS DT_FIRM, CT.DTASSI AS DT_FIRM_ORIG,\n"
               "       IIF(CT.TIPOCO = 'O1', 'E', 'O') AS TIPO_CONTRATO, 'OR' AS MOD_CONTRATO, CT.CODIGO,\n"
               "       CT.VIGENI, CT.VIGENF, CT.OBJETO, CT.VALCON, CO.DATAINI, 'O' AS TIPO_OBRA_SERV, CT.NUMOBRA,\n"
               "       CO.DATACON\n"
               "FROM %5"
               "INNER JOIN DESDIS DD ON DD.PK_DESDIS = DP.FK_DESDIS\n"
               "INNER JOIN TABEMPRESA TE ON TE.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN CONTRATOS CT ON CT.PK_CONTRATOS = DP.FK_CONTRATOS\n"
               "LEFT JOIN CADOBRA CO ON CO.SEQUENCIAL = DP.CODOBRA AND CO.DB = DP.DB\n"
               "%1"
               "%2"
               "WHERE TE.EMPRESA IN %3\n"
               "  AND DD.EXTRA = 'N'\n"
               "  AND %4")
        .arg(lco::unidadeDoItem("LEFT JOIN"), lco::gestores("LEFT JOIN", "U.CODLO", "CT.DTASSI"), sql::entidades(p),
             sql::noMes(QStringLiteral("CT.DTPUBL"), p),
             lco::despesasDosContratosDoMes(p, QStringLiteral("DP.VADEM > 0 AND DP.FK_CONTRATOS IS NOT NULL")));
}

// DISTINCT compares the work's dates, not its sequence number. For a contract with one signer and
// three commitments, two on one work and the third on a work with other dates, the query gives two
// lines; if both works had the same dates it would give one.
const RecordLayout &LCOCO511()
{
    // The work's dates are not in the key list, so those two lines carry the same key. The signer
    // and the signing date are each written twice, once for the contract and once as those of the
    // original contract, while the two contract numbers come from different columns, CONTRATONUM
    // and CODIGO.
    static const RecordLayout layout{
        LineLayout("LCO", "CO", "511", BaseFields::TipoDocMuniCod,
                   {
                       {"NumCpfGestRespUnidGest", "tipo:c;tam:11,11", src::number("CPF_GEST_RESP_FIRM")},
                       {"NumContrat", "tipo:c;tam:1,15", src::number("CONTRATONUM")},
                       {"DtContratFirm", "tipo:n;tam:8,8", src::dateTime("DT_FIRM", 8)},
                       {"TipoContrat", "tipo:c;tam:1,1", src::string("TIPO_CONTRATO")},
                       {"ModContrat", "tipo:c;tam:2,2", src::string("MOD_CONTRATO")},
                       {"NumCpfGestRespContratOrig", "tipo:c;tam:11,11", src::number("CPF_GEST_RESP_FIRM_ORIG")},
                       {"NumContratOrig", "tipo:c;tam:1,15", src::number("CODIGO")},
                       {"DtContratOrigAssin", "tipo:n;tam:8,8", src::dateTime("DT_FIRM_ORIG", 8)},
                       {"DtIniVigenContrat", "tipo:n;tam:8,8", src::dateTime("VIGENI", 8)},
                       {"DtPrevFimVigenContrat", "tipo:n;tam:8,8", src::dateTime("VIGENF", 8)},
                       {"DescrObjContrat", "tipo:c;tam:1,255", src::string("OBJETO")},
                       {"VlTotContrat", "tipo:d;tam:4,13", src::decimal("VALCON", 2)},
                       {"DtIniObraServ", "tipo:n;tam:1,8", src::dateTime("DATAINI", 8)},
                       {"TipoObraServ", "tipo:c;tam:1,1", src::string("TIPO_OBRA_SERV")},
                       {"NumObraServ", "tipo:c;tam:4,4", src::number("NUMOBRA", 4)},
                       {"DtPrevFimObra", "tipo:n;tam:1,8", src::dateTime("DATACON", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,NumCpfGestRespUnidGest,NumContrat,DtContratFirm,TipoContrat,ModContrat"),
        sql};
    return layout;
}

} // namespace engine::records
