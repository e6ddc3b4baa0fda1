// DA 805 — per diem liquidated and paid in the month.
#include "records.h"
#include "sql_pieces.h"

namespace engine::records {

// The liquidation date picks the month; the payment must fall in it too, as
// the payment-order procedure only returns the month's payments. A per diem
// is its liquidation: paid in several instalments or by several orders, it
// is still one trip, written once, on its first payment of the month. The
// item is the commitment's, of its own database.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "WITH %2\n"
               "SELECT U.ORGAO, U.UNIDADE, TD.CPF, TD.PORTARIA, TD.DT_PORTARIA, TD.MOTIVO, TD.CIDADE, TD.UF,\n"
               "       TD.DT_CHEGADA, TD.DT_SAIDA, TD.QTD, TD.VLR_UNI, TD.VLR_TOTAL, DP.DATAE, DP.NEMPG,\n"
               "       PG.NUMSUB, PG.ORDPG\n"
               "FROM TCMCE_DIARIA TD\n"
               "INNER JOIN VIEWLIQ VL ON TD.PKEMP = VL.PKEMP AND TD.NUMSUB = VL.NUMSUB\n"
               "INNER JOIN PRIMEIRO_PAGAMENTO PG ON PG.PKEMP = VL.PKEMP AND PG.NUMLIQ = VL.NUMSUB\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = VL.PKEMP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "INNER JOIN TABUNIDADE U ON U.PODER = DD.PODER AND U.ORGAO = DD.ORGAO AND U.UNIDADE = DD.UNIDADE\n"
               "WHERE %3\n"
               "  AND E.EMPRESA IN %1\n"
               "  AND DD.EXTRA = 'N'\n"
               "ORDER BY 1, 2, 6")
        .arg(sql::entidades(p),
             sql::primeiroPagamentoDaLiquidacao(sql::literalDoDia(p.dataIni), sql::literalDoDia(p.dataFim)),
             sql::noMes(QStringLiteral("VL.DATAE"), p));
}

const RecordLayout &OUTDA805()
{
    static const RecordLayout layout{
        LineLayout("OUT", "DA", "805", BaseFields::TipoDocMuniCodExercOrc,
                   {
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO")},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE")},
                       {"NumCpfAgentPubli", "tipo:c;tam:11,11", src::number("CPF")},
                       {"NumPortDiaria", "tipo:c;tam:1,10", src::string("PORTARIA")},
                       {"DtPortDiaria", "tipo:n;tam:8,8", src::dateTime("DT_PORTARIA", 8)},
                       {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                       {"DescrMotivoDiaria", "tipo:c;tam:1,255", src::string("MOTIVO")},
                       {"NomeCidadDestDiaria", "tipo:c;tam:1,40", src::string("CIDADE")},
                       {"UfDestEstadDiaria", "tipo:c;tam:2,2", src::string("UF")},
                       // The trip starts on departure and ends on arrival, as
                       // the per-diem screen records them.
                       {"DtIniDiaria", "tipo:n;tam:8,8", src::dateTime("DT_SAIDA", 8)},
                       {"DtFimDiaria", "tipo:n;tam:8,8", src::dateTime("DT_CHEGADA", 8)},
                       {"NumDiarias", "tipo:d;tam:3,4", src::decimal("QTD", 1)},
                       {"ValUnitDiarias", "tipo:d;tam:4,13", src::decimal("VLR_UNI", 2)},
                       {"ValTotDiarias", "tipo:d;tam:4,13", src::decimal("VLR_TOTAL", 2)},
                       {"DtEmissNotaEmp", "tipo:n;tam:8,8", src::dateTime("DATAE", 8)},
                       {"NumNotaEmp", "tipo:c;tam:1,8", src::number("NEMPG", 8)},
                       {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                       {"NumNotaPag", "tipo:c;tam:1,8", src::number("ORDPG", 8)},
                   },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,NumCpfAgentPubli,NumPortDiaria,DtPortDiaria,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
