// LQ 612 — liquidations of the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// One line per commitment, liquidation date and responsible manager, by
// organ, unit and manager, then by commitment and date so that every run
// lists them alike. Only a payroll commitment's liquidations carry an amount, as the month's
// liquidations of BD 302 do, so the two sums compare like with like. The
// item is the commitment's, of its database: an item numbered alike under
// another database would count the liquidation again. The manager is the
// one in office on the liquidation's day, taken from the month's managers by
// entity and day.
static QString sql(const RunParams &p)
{
    const QString folha = dcd::tipoFolha();
    return QStringLiteral(
               "WITH %6\n"
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VL.DATAE AS DTLIQ, TG.CPF, TG.NOME,\n"
               "       IIF(DP.TPEM = 'OR', VL.NUMSUB, 0) AS NUMSUB,\n"
               "       IIF(%1 = '00', '0', EXTRACT(YEAR FROM VL.DATAE) || LPAD(EXTRACT(MONTH FROM VL.DATAE), 2, '0'))\n"
               "         AS DT_COMPET,\n"
               "       IIF(%1 = '00', '', %1) AS TIPO,\n"
               "       IIF(%1 = '00', CAST(NULL AS DATE), VL.DATAE) AS DT_EMISS,\n"
               "       SUM(COALESCE(IIF(COALESCE(DP.TCMCE_TIPOFOLHA, '00') = '00', 0, VL.VADEM), 0)) AS VADEM\n"
               "FROM VIEWLIQ VL\n"
               "LEFT JOIN DESPES DP ON DP.PKEMP = VL.PKEMP\n"
               "LEFT JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "LEFT JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "%2"
               "%3"
               "WHERE %4\n"
               "  AND DD.EXTRA = 'N'\n"
               "  AND VL.VADEM > 0\n"
               "  AND E.EMPRESA IN %5\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
               "ORDER BY 1, 2, 7, 3, 4, 5")
        .arg(folha, dcd::unidadeDoItem("LEFT JOIN"),
             QStringLiteral("INNER JOIN GD TG ON TG.EMPRESA = E.EMPRESA AND TG.DIA = VL.DATAE\n"),
             sql::noMes(QStringLiteral("VL.DATAE"), p), sql::entidades(p),
             dcd::gestoresPorDia(sql::literalDoDia(p.dataIni), sql::literalDoDia(p.dataFim)));
}

const RecordLayout &DCDLQ612()
{
    static const RecordLayout layout{
        LineLayout("DCD", "LQ", "612", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(2, "tipo:c;tam:8,8")
                       + QList<FieldDef>{
                           {"DtLiqDesp", "tipo:n;tam:8,8", src::dateTime("DTLIQ", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"NumCpfRespLiqDesp", "tipo:c;tam:11,11", src::number("CPF")},
                           {"NomeRespLiqDesp", "tipo:c;tam:1,40", src::string("NOME")},
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"ValLiq", "tipo:d;tam:4,13", src::decimal("VADEM", 2)},
                           {"DtCompetFolha", "tipo:n;tam:1,6", src::number("DT_COMPET")},
                           {"TipoFolha", "tipo:c;tam:0,2", src::string("TIPO")},
                           {"DtEmissFolha", "tipo:n;tam:1,8", src::dateTime("DT_EMISS", 8)},
                           {"ValLiqFolha", "tipo:d;tam:4,13", src::decimal("VADEM", 2)},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,DtLiqDesp,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
