// IF 603 — the items of the invoices entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// The items belong to the liquidation the invoice is attached to; an item of
// quantity 0 is left out.
static QString sql(const RunParams &p)
{
    // An invoice reaches its items through commitment and instalment together, and one without
    // items gives no line. VL is joined for the liquidation's date, which travels under the name
    // DTPAG. The quantity test also drops negative and null quantities. SUBSTRING skips the first
    // character of CADPRO and takes up to ten from there. ORDER BY counts columns: 5 is that date
    // and 8 the item, so %1 must remain a single column. Of the three fragments only
    // dcd::notasDoMes receives the run parameters.
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VL.DATAE AS DTPAG, %1, N.NOTA, VLI.ITEM,\n"
               "       VLI.DESCR, VLI.UND, VLI.QTD, VLI.VLUNIT, VLI.VLTOTAL,\n"
               "       SUBSTRING(VLI.CADPRO FROM 2 FOR 10) AS CADPRO\n"
               "FROM NOTA N\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = N.PKEMP\n"
               "INNER JOIN VIEWLIQ_ITEM VLI ON VLI.PKEMP = N.PKEMP AND VLI.NUMLIQ = N.NUMSUB\n"
               "INNER JOIN VIEWLIQ VL ON VL.PKEMP = VLI.PKEMP AND VL.NUMSUB = VLI.NUMLIQ\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "%2"
               "WHERE %3\n"
               "  AND VLI.QTD > 0\n"
               "ORDER BY 1, 2, 5, 8")
        .arg(dcd::tipoNota(), dcd::unidadeDoItem("LEFT JOIN"), dcd::notasDoMes(p));
}

// Puts the commitment's fields from dcd::camposEmpenho first and appends the invoice's own, so a
// change to that shared block also changes this line.
const RecordLayout &DCDIF603()
{
    // VLUNIT is given 6 where the quantity and the total are given 2, so the unit price keeps
    // finer fractions than the total. The closing list ends with NumItemNf, which tells apart the
    // items of one invoice.
    static const RecordLayout layout{
        LineLayout("DCD", "IF", "603", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(2, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"DtLiqDesp", "tipo:n;tam:8,8", src::dateTime("DTPAG", 8)},
                           {"TipoNf", "tipo:c;tam:1,1", src::string("TIPO_NOTA")},
                           {"NumNf", "tipo:c;tam:1,15", src::number("NOTA")},
                           {"NumItemNf", "tipo:c;tam:4,4", src::number("ITEM", 4)},
                           {"DescrItem", "tipo:c;tam:1,510", src::string("DESCR")},
                           {"UnidMedidItem", "tipo:c;tam:1,10", src::string("UND")},
                           {"QuantItem", "tipo:d;tam:4,13", src::decimal("QTD", 2)},
                           {"ValUnitItem", "tipo:d;tam:8,17", src::decimal("VLUNIT", 6)},
                           {"ValTotItem", "tipo:d;tam:4,13", src::decimal("VLTOTAL", 2)},
                           {"CodNcm", "tipo:c;tam:8,8", src::number("CADPRO")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,DtLiqDesp,TipoNf,NumNf,NumItemNf"),
        sql};
    return layout;
}

} // namespace engine::records
