// CT 513 — contracted parties of the contracts published in the month.
#include "lco_shapes.h"
#include "records.h"

namespace engine::records {

// Commitments are found by the contract's code (not by the key CO 511 uses),
// of any sign and item; the signer is the manager of the item's unit in
// office on the day the contract was signed. The key list names DtAtuacProc, which this record
// does not have: it adds nothing to the key.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT TG.CPF AS CPF_GEST_RESP_FIRM, CT.CONTRATONUM, CT.DTASSI,\n"
               "       %1\n"
               "FROM %6"
               "INNER JOIN CONTRATOS CT ON CT.CODIGO = DP.CONTRATO\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN DESFOR DF ON DF.CODIF = CT.CODIF\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = CT.EMPRESA\n"
               "%2"
               "%3"
               "WHERE %4\n"
               "  AND E.EMPRESA IN %5")
        .arg(lco::colunasFornecedor(), lco::unidadeDoItem("LEFT JOIN"), lco::gestores("LEFT JOIN", "U.CODLO", "CT.DTASSI"),
             sql::noMes(QStringLiteral("CT.DTPUBL"), p), sql::entidades(p),
             lco::despesasDosContratosDoMes(p, QStringLiteral("DP.CONTRATO IS NOT NULL")));
}

const RecordLayout &LCOCT513()
{
    static const RecordLayout layout{
        LineLayout("LCO", "CT", "513", BaseFields::TipoDocMuniCod,
                   {
                       {"NumCpfGestRespFirmContrat", "tipo:c;tam:11,11", src::number("CPF_GEST_RESP_FIRM")},
                       {"NumContrat", "tipo:c;tam:1,15", src::number("CONTRATONUM")},
                       {"DtContratFirm", "tipo:n;tam:8,8", src::dateTime("DTASSI", 8)},
                       {"TipoDocIdentForn", "tipo:c;tam:1,1", src::number("TIPO_IDENT")},
                       {"NumDocIdentForn", "tipo:c;tam:1,25", src::number("INSMF")},
                       {"NomeForn", "tipo:c;tam:1,60", src::string("NOME")},
                       {"EnderForn", "tipo:c;tam:1,255", src::string("ENDER")},
                       {"NumTelForn", "tipo:c;tam:0,11", src::number("TELEF")},
                       {"NumCepForn", "tipo:c;tam:8,8", src::number("CEP")},
                       {"NomeMunicForn", "tipo:c;tam:1,30", src::string("CEPCI")},
                       {"UfEnderForn", "tipo:c;tam:2,2", src::string("UF")},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                   },
                   "TipoDoc,MuniCod,NumCpfGestRespFirmContrat,NumContrat,DtContratFirm,DtAtuacProc,TipoDocIdentForn,"
                   "NumDocIdentForn"),
        sql};
    return layout;
}

} // namespace engine::records
