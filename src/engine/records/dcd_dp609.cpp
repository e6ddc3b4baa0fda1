// DP 609 — deductions withheld on the payment notes of the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// A deduction is known by its commitment only, so it is reported on every
// payment of that commitment in the month. Organ and unit are those of the
// extra-budget account that receives it.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, VP.NUMSUB, SB.ORDPG,\n"
               "       IIF(RD.EXTRA = 'S', EX.BALCO_TIPO, '0') AS BALCO_TIPO,\n"
               "       IIF(RD.EXTRA = 'S', 'E', 'O') AS CLASSIF_DEDUC,\n"
               "       SUM(DS.VALOR) AS VALOR\n"
               "FROM DESCSUB DS\n"
               "INNER JOIN VIEWVAPAG VP ON VP.PKEMP = DS.PKEMP\n"
               "INNER JOIN SUBORD SB ON SB.PKEMP = VP.PKEMP AND SB.NUMSUB = VP.NUMSUB\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = VP.PKEMP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA\n"
               "INNER JOIN DESCON D ON D.CONTA = DS.CONTA\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = DS.FICHA\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "INNER JOIN EXTRA EX ON EX.EXTRA = RD.FICHA\n"
               "%1"
               "WHERE %2\n"
               "  AND E.EMPRESA IN %3\n"
               "  AND RD.EXTRA = 'S'\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8")
        .arg(sql::unidadeDoExtra("INNER JOIN"), sql::noMes(QStringLiteral("VP.DTPAG"), p), sql::entidades(p));
}

const RecordLayout &DCDDP609()
{
    static const RecordLayout layout{
        LineLayout("DCD", "DP", "609", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"NumNotaPag", "tipo:c;tam:8,8", src::number("ORDPG", 8)},
                           {"CodContaExtra", "tipo:n;tam:9,9", src::number("BALCO_TIPO")},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"ValDeducNotaPag", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                           {"ClassificDeduc", "tipo:c;tam:1,1", src::string("CLASSIF_DEDUC")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,NumSubEmp,NumNotaPag,"
                   "CodContaExtra,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
