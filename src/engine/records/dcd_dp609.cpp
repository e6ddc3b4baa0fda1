// DP 609 — deductions withheld on the payment notes of the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// A deduction is known by its commitment only (it has no instalment), so it
// is written once, on the commitment's first payment: its earliest day, the
// lowest instalment paid that day and the lowest order number paying it. Its
// month is that payment's month. The orders are met once per number (an
// order paid in several sequences has an order row for each) and the
// deductions are summed per commitment and receiving item before they meet
// the payment. The receiving item, its account and the commitment's item are
// those of the commitment's database. Organ and unit are those of the
// extra-budget account that receives it.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "WITH DEDUCOES AS (\n"
               "  SELECT DS.PKEMP, DS.FICHA, SUM(DS.VALOR) AS VALOR\n"
               "  FROM DESCSUB DS\n"
               "  INNER JOIN DESCON D ON D.CONTA = DS.CONTA\n"
               "  GROUP BY 1, 2\n"
               "),\n"
               "%1\n"
               "SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, PG.NUMSUB, PG.ORDPG,\n"
               "       IIF(RD.EXTRA = 'S', EX.BALCO_TIPO, '0') AS BALCO_TIPO,\n"
               "       IIF(RD.EXTRA = 'S', 'E', 'O') AS CLASSIF_DEDUC,\n"
               "       SUM(X.VALOR) AS VALOR\n"
               "FROM DEDUCOES X\n"
               "INNER JOIN PRIMEIRO_PAGAMENTO PG ON PG.PKEMP = X.PKEMP\n"
               "INNER JOIN DESPES DP ON DP.PKEMP = PG.PKEMP\n"
               "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
               "INNER JOIN RECDIS RD ON RD.FICHA = X.FICHA AND RD.DB = DP.DB\n"
               "INNER JOIN TABEMPRESA E ON E.EMPRESA = RD.EMPRESA\n"
               "INNER JOIN EXTRA EX ON EX.EXTRA = RD.FICHA AND EX.DB = RD.DB\n"
               "%2"
               "WHERE %3\n"
               "  AND E.EMPRESA IN %4\n"
               "  AND RD.EXTRA = 'S'\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8")
        .arg(sql::primeiroPagamento(QStringLiteral("DEDUCOES"), sql::literalDoDia(p.dataFim)), sql::unidadeDoExtra("INNER JOIN"), sql::noMes(QStringLiteral("PG.DTPAG"), p),
             sql::entidades(p));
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
