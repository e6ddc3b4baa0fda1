// NP 604 — payment notes: the items of the payment orders paid in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// The rows the month's lines are made of, in one pass with their window
// values: every item of an order paid in the month (positive orders), with
// the order's count of items and their paid sum (`parteDaOrdem` shares the
// order out by them), and beside them the year's payment reversals up to
// the month's end (`ESTORNADO` 1), whose sum per commitment comes to each
// item as `ESTORNOS`. Read once, by the order's date: a common table
// expression met twice is read twice, and looked up per commitment the
// reversals scanned the year's order items again for each one. A reversal
// counts once per order item that pays it; the reversals are paired with
// their order items in one pass and grouped before their orders are looked
// up by key ("+ 0" keeps the engine from looking each order item's
// sub-commitment up on its own).
static QString itensEEstornos(const RunParams &p)
{
    return QStringLiteral(
               "  FROM (\n"
               "    SELECT L.*,\n"
               "           COUNT(*) OVER (PARTITION BY L.PK_ORDPAG) AS ITENS,\n"
               "           SUM(L.VAPAG) OVER (PARTITION BY L.PK_ORDPAG) AS PAGO,\n"
               "           SUM(L.ESTORNO) OVER (PARTITION BY L.FK_DESPES) AS ESTORNOS\n"
               "    FROM (\n"
               "      SELECT 0 AS ESTORNADO, OP.PK_ORDPAG, OP.VALOR, OP.DTPAG, SO.NUMSUB, SO.ORDPG, SO.PKEMP,\n"
               "             DS.FK_DESPES, DS.FK_VIEWLIQ, DS.VAPAG, CAST(NULL AS NUMERIC(18, 2)) AS ESTORNO\n"
               "      FROM ORDPAG OP\n"
               "      INNER JOIN SUBORD SO ON SO.FK_ORDPAG = OP.PK_ORDPAG\n"
               "      INNER JOIN DESSUB DS ON DS.PK_DESSUB = SO.FK_DESSUB\n"
               "      WHERE %1\n"
               "        AND OP.VALOR > 0\n"
               "      UNION ALL\n"
               "      SELECT 1, NULL, NULL, NULL, NULL, NULL, NULL, R.FK_DESPES, NULL, NULL, R.VAPAG\n"
               "      FROM (SELECT DS.PK_DESSUB, SB.FK_ORDPAG, DS.FK_DESPES, DS.VAPAG\n"
               "            FROM DESSUB DS\n"
               "            INNER JOIN SUBORD SB ON SB.FK_DESSUB = DS.PK_DESSUB + 0\n"
               "            WHERE %2\n"
               "              AND DS.VAPAG < 0\n"
               "            GROUP BY 1, 2, 3, 4) R\n"
               "      INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = R.FK_ORDPAG\n"
               "    ) L\n"
               "  ) I\n")
        .arg(sql::noMes(QStringLiteral("OP.DTPAG"), p), sql::ateOMes(QStringLiteral("DS.DTPAG"), p));
}

// What the commitment had paid by the end of the month: its own paid amount
// (when it is a whole payment through an order, or a negative one) and its
// reversals. The reversals of a negative commitment never meet a line: no
// line is of one.
static QString aPagar(const RunParams &p)
{
    return QStringLiteral(
               "IIF(%1\n"
               "                 AND ((DP.SUBEM = 0 AND DP.VAPAG >= 0\n"
               "                       AND EXISTS (SELECT 1 FROM EMPORD EO\n"
               "                                   INNER JOIN ORDPAG OE ON OE.PK_ORDPAG = EO.FK_ORDPAG\n"
               "                                   WHERE EO.FK_DESPES = DP.PK_DESPES))\n"
               "                      OR DP.VAPAG < 0),\n"
               "                 DP.VAPAG, CAST(0 AS NUMERIC(18, 2))) + COALESCE(I.ESTORNOS, 0)")
        .arg(sql::ateOMes(QStringLiteral("DP.DTPAG"), p));
}

// One line per order number and sub-commitment: an order number paid in
// several sequences adds its sequences up. The value is what each order paid
// of the sub-commitment (as BD 302 counts it); the commitment's paid amount
// counts once per commitment, however many order rows meet it.
static QString sql(const RunParams &p)
{
    return QStringLiteral(
               "SELECT P.ORGAO, P.UNIDADE, P.DATAE, P.NEMPG, P.NUMSUB, P.ORDPG, P.PKEMP, P.DTPAG, P.CPF, P.NOME,\n"
               "       SUM(P.VAPAG) AS VAPAG, SUM(P.PAGAR) AS PAGAR\n"
               "FROM (\n"
               "  SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, I.NUMSUB, I.ORDPG, I.PKEMP, I.DTPAG, TG.CPF, TG.NOME,\n"
               "         DP.PK_DESPES, SUM(%1) AS VAPAG,\n"
               "         MAX(%2) AS PAGAR\n"
               "%3"
               "  INNER JOIN VIEWLIQ VL ON VL.PK_VIEWLIQ = I.FK_VIEWLIQ\n"
               "  INNER JOIN DESPES DP ON DP.PK_DESPES = I.FK_DESPES\n"
               "  INNER JOIN DESDIS DD ON DD.PK_DESDIS = DP.FK_DESDIS\n"
               "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
               "  %4"
               "  %5"
               "  WHERE I.ESTORNADO = 0\n"
               "    AND DD.EXTRA = 'N'\n"
               "    AND E.EMPRESA IN %6\n"
               "    AND DP.VADEM > 0\n"
               "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
               ") P\n"
               "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")
        .arg(sql::parteDaOrdem("I", "I", "I"), aPagar(p), itensEEstornos(p), dcd::unidadeDoItem("LEFT JOIN"),
             dcd::gestores("LEFT JOIN", "U.CODLO", "I.DTPAG"), sql::entidades(p));
}

const RecordLayout &DCDNP604()
{
    static const RecordLayout layout{
        LineLayout("DCD", "NP", "604", BaseFields::TipoDocMuniCodExercOrc,
                   dcd::camposEmpenho(0, "tipo:c;tam:1,8")
                       + QList<FieldDef>{
                           {"NumSubEmp", "tipo:c;tam:3,3", src::number("NUMSUB", 3)},
                           {"NumNotaPag", "tipo:c;tam:1,8", src::number("ORDPG", 8)},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           // The commitment's internal key.
                           {"NumDocCaixa", "tipo:c;tam:1,8", src::number("PKEMP")},
                           {"DtNotaPag", "tipo:n;tam:8,8", src::dateTime("DTPAG", 8)},
                           {"ValNotaPag", "tipo:d;tam:4,13", src::decimal("VAPAG", 2)},
                           {"ValEmpAPagar", "tipo:d;tam:4,13", src::decimal("PAGAR", 2)},
                           {"NumCpfRespPag", "tipo:c;tam:11,11", src::number("CPF")},
                           {"NomeRespPag", "tipo:c;tam:1,40", src::string("NOME")},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,DtEmissNotaEmp,NumNotaEmp,NumSubEmp,NumNotaPag,DtRefDoc,"
                   "NumDocCaixa,DtNotaPag"),
        sql};
    return layout;
}

} // namespace engine::records
