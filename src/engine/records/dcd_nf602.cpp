// NF 602 — invoices entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// An invoice is reported with its liquidation's date; an electronic one
// (model "NF-E (ICMS)") with its authorisation and access key.
static QString sql(const RunParams &p)
{
    // The month is tested on the entry date DTLAN, not on the liquidation's, so DTPAG may fall in
    // another month. The liquidation is met by commitment and NUMSUB: an invoice without one is
    // left out, one with liquidations on two dates gives two rows, and DISTINCT merges rows alike
    // in all columns. A VALOR of 1000 less a discount of 50 gives 950, and a null discount leaves
    // 1000. The sort goes by position, so tipoNota() must stay a single column for 7 to remain the
    // invoice number.
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VL.DATAE AS DTPAG, %1, N.NOTA,\n"
               "       VL.DATAE AS DTEXPED, N.SERIE_SELO AS SERIE_SELO_TRANS, N.NUMERO_SELO AS NUM_SELO_TRANS,\n"
               "       '' AS NUM_SERIE_SELO_TRANS, N.NOTA AS NUM_FORMULARIOS, DF.INSMF, COALESCE(DF.UF, 'CE') AS UF,\n"
               "       N.DTLAN AS DTEMISSAO, (COALESCE(N.VALOR, 0) - COALESCE(N.VLR_DESCONTO, 0)) AS VLR_LIQUID,\n"
               "       N.VLR_DESCONTO, N.VALOR, N.ISS_DESTACADO, N.VALOR AS VALOR_BASE_CALC,\n"
               "       IIF(N.MODELO_NF = 'NF-E (ICMS)', '1', '2') AS TIPO_EMISSAO,\n"
               "       IIF(N.MODELO_NF = 'NF-E (ICMS)', COALESCE(N.NFE_AUTORIZACAO, '0'), '0') AS NFE_AUTORIZACAO,\n"
               "       IIF(N.MODELO_NF = 'NF-E (ICMS)', COALESCE(N.CHAVE_NOTA, '0'), '0') AS NFE_CHAVE,\n"
               "       '' AS NFE_CHAVE_VERIF\n"
               "FROM NOTA N\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = N.PKEMP\n"
               "INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN VIEWLIQ VL ON VL.PKEMP = N.PKEMP AND VL.NUMSUB = N.NUMSUB\n"
               "%2"
               "WHERE %3\n"
               "ORDER BY 1, 2, 5, 7")
        .arg(dcd::tipoNota(), dcd::unidadeDoItem("LEFT JOIN"), dcd::notasDoMes(p));
}

// The liquidation date of the line is read from DTPAG, which despite its name holds VL.DATAE and
// no payment date. The conditions of notasDoMes use the aliases N, DD and E, so the query has to
// keep those names for its tables.
const RecordLayout &DCDNF602()
{
    // The key takes in the liquidation date, the invoice kind and its number, so an invoice
    // liquidated on two days has two distinct keys. An invoice with a null control code still has
    // a kind in its key, since tipoNota() gives V. Rows that differ only outside the key, in value
    // for example, survive the DISTINCT and share one key.
    static const RecordLayout layout{
        LineLayout("DCD", "NF", "602", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:8,8")
                       + QList<FieldDef>{
                           {"DtLiqDesp", "tipo:n;tam:8,8", src::dateTime("DTPAG", 8)},
                           {"TipoNf", "tipo:c;tam:1,1", src::string("TIPO_NOTA")},
                           {"NumNf", "tipo:c;tam:1,15", src::number("NOTA")},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"SerieSeloTransit", "tipo:c;tam:0,2", src::number("SERIE_SELO_TRANS")},
                           {"NumSeloTransit", "tipo:c;tam:0,10", src::number("NUM_SELO_TRANS")},
                           {"NumSerieSeloAutentic", "tipo:c;tam:0,10", src::number("NUM_SERIE_SELO_TRANS")},
                           {"NumForm", "tipo:c;tam:1,255", src::number("NUM_FORMULARIOS")},
                           {"DtLimitExpedNf", "tipo:n;tam:8,8", src::dateTime("DTEXPED", 8)},
                           {"NumCgfEmit", "tipo:c;tam:1,16", src::number("INSMF")},
                           {"UfEmit", "tipo:c;tam:2,2", src::string("UF")},
                           {"DtEmissNf", "tipo:n;tam:8,8", src::dateTime("DTEMISSAO", 8)},
                           {"ValLiquido", "tipo:d;tam:4,13", src::decimal("VLR_LIQUID", 2)},
                           {"ValTotDescon", "tipo:d;tam:4,13", src::decimal("VLR_DESCONTO", 2)},
                           {"ValBruto", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                           {"ValAliqIss", "tipo:d;tam:4,5", src::decimal("ISS_DESTACADO", 2)},
                           {"ValBaseCalcIss", "tipo:d;tam:4,13", src::decimal("VALOR_BASE_CALC", 2)},
                           {"TipoEmissNf", "tipo:n;tam:1,1", src::number("TIPO_EMISSAO")},
                           {"NumProtocAutorizNfe", "tipo:n;tam:1,15", src::number("NFE_AUTORIZACAO")},
                           {"ChaveAcessNfe", "tipo:n;tam:0,44", src::number("NFE_CHAVE")},
                           {"CodVerifNfe", "tipo:c;tam:0,50", src::number("NFE_CHAVE_VERIF")},
                           {"NumCnpjCpfEmit", "tipo:c;tam:11,14", src::number("INSMF")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,DtLiqDesp,TipoNf,NumNf,DtRefDoc"),
        sql};
    // The same static object is returned on each call; it is const and holds nothing of a
    // particular run, so runs for different months can share it.
    return layout;
}

} // namespace engine::records
