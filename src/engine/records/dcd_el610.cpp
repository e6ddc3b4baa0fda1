// EL 610 — liquidation reversals entered in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// A reversal is a negative liquidation. The liquidation it reverses is the
// one of the same commitment whose NUMSUBA names the reversal's instalment;
// without one the liquidation date is written 0. Organ and unit are those of
// the entity's court location, not of the item; the entity is that of the
// commitment's own item (another entity may keep the same item number under
// its database).
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT DISTINCT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VL_A.DATAE AS DTLIQ, VL.DATAE AS DTEST, TG.NOME,\n"
               "       %1\n"
               "FROM VIEWLIQ VL\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = VL.PKEMP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "LEFT JOIN TABUNIDADE U ON U.CODLO = E.CODLO_TCE\n"
               "LEFT JOIN VIEWLIQ VL_A ON VL_A.PKEMP = VL.PKEMP AND VL_A.NUMSUBA = VL.NUMSUB\n"
               "%2"
               "WHERE %3\n"
               "  AND VL.VADEM < 0\n"
               "  AND E.EMPRESA IN %4")
        .arg(dcd::justificativa("ESTORNO DE LIQUIDACAO"), dcd::gestores("LEFT JOIN", "E.CODLO_TCE", "VL.DATAE"),
             sql::noMes(QStringLiteral("VL.DATAE"), p), sql::entidades(p));
}

const RecordLayout &DCDEL610()
{
    static const RecordLayout layout{
        LineLayout("DCD", "EL", "610", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"DtLiqDesp", "tipo:n;tam:8,8", src::dateTime("DTLIQ", 8)},
                           {"DtEstornLiq", "tipo:n;tam:8,8", src::dateTime("DTEST", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"NomeAssessorRespEstornLiq", "tipo:c;tam:1,40", src::string("NOME")},
                           {"JustifEstornLiq", "tipo:c;tam:1,255", src::string("DESC")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,DtLiqDesp,DtEstornLiq,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
