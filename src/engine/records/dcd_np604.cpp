// NP 604 — payment notes: the items of the payment orders paid in the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// What each commitment paid in the month had paid by the end of the month.
// It is reduced to one row per commitment before it meets the payment rows:
// joined as four loose selections, each of their rows met every payment row
// and multiplied both sums.
// A commitment's own paid amount counts once, however many orders it has.
// Only the commitments the month's orders pay are summed (the year's others
// meet no line); each of them has a row (0 when nothing was paid), so that
// the payments meet it by an equal key and the sums are made once. A
// reversal on a negative commitment is left out: no line is of one. The
// sub-commitments meet the year's order items in one pass ("+ 0" keeps the
// engine from looking each order item's sub-commitment up by its key).
static QString pagoPorEmpenho(const RunParams &p)
{
    const QString ateOMes = sql::ateOMes(QStringLiteral("DS.DTPAG"), p);
    return QStringLiteral(
               "EMPENHOS_DO_MES AS (\n"
               "  SELECT DISTINCT DS.FK_DESPES AS PK_DESPES\n"
               "  FROM ORDPAG OP\n"
               "  INNER JOIN SUBORD SO ON SO.FK_ORDPAG = OP.PK_ORDPAG\n"
               "  INNER JOIN DESSUB DS ON DS.PK_DESSUB = SO.FK_DESSUB\n"
               "  WHERE %3\n"
               "    AND OP.VALOR > 0\n"
               "),\n"
               "APAG AS (\n"
               "  SELECT PAGOS.PK_DESPES, SUM(PAGOS.VAPAG) AS VAPAG\n"
               "  FROM (\n"
               "    SELECT K.PK_DESPES,\n"
               "           IIF(%1\n"
               "               AND ((DP.SUBEM = 0 AND DP.VAPAG >= 0\n"
               "                     AND EXISTS (SELECT 1 FROM EMPORD EO\n"
               "                                 INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = EO.FK_ORDPAG\n"
               "                                 WHERE EO.FK_DESPES = DP.PK_DESPES))\n"
               "                    OR DP.VAPAG < 0),\n"
               "               DP.VAPAG, CAST(0 AS NUMERIC(18, 2))) AS VAPAG\n"
               "    FROM EMPENHOS_DO_MES K\n"
               "    INNER JOIN DESPES DP ON DP.PK_DESPES = K.PK_DESPES\n"
               "    UNION ALL\n"
               "    SELECT DP.PK_DESPES, DS.VAPAG\n"
               "    FROM EMPENHOS_DO_MES K\n"
               "    INNER JOIN DESPES DP ON DP.PK_DESPES = K.PK_DESPES\n"
               "    INNER JOIN DESSUB DS ON DS.FK_DESPES = DP.PK_DESPES\n"
               "    INNER JOIN SUBORD SB ON SB.FK_DESSUB = DS.PK_DESSUB + 0\n"
               "    INNER JOIN ORDPAG OP ON OP.PK_ORDPAG = SB.FK_ORDPAG\n"
               "    WHERE %2\n"
               "      AND DS.VAPAG < 0\n"
               "      AND DP.VADEM > 0\n"
               "  ) PAGOS\n"
               "  GROUP BY PAGOS.PK_DESPES\n"
               ")")
        .arg(sql::ateOMes(QStringLiteral("DP.DTPAG"), p), ateOMes, sql::noMes(QStringLiteral("OP.DTPAG"), p));
}

// One line per order number and sub-commitment: an order number paid in
// several sequences adds its sequences up. The value is what each order paid
// of the sub-commitment (as BD 302 counts it); the commitment's paid amount
// counts once per commitment, however many order rows meet it.
static QString sql(const RunParams &p)
{
    return QStringLiteral("WITH ") + pagoPorEmpenho(p)
           + QStringLiteral(
                 ",\nPAGAMENTOS AS (\n"
                 "  SELECT U.ORGAO, U.UNIDADE, DP.DATAE, DP.NEMPG, SO.NUMSUB, SO.ORDPG, SO.PKEMP, OP.DTPAG, TG.CPF, TG.NOME,\n"
                 "         DP.PK_DESPES, SUM(%1) AS VAPAG\n"
                 "  FROM ORDPAG OP\n"
                 "  INNER JOIN SUBORD SO ON SO.FK_ORDPAG = OP.PK_ORDPAG\n"
                 "  INNER JOIN DESSUB DS ON DS.PK_DESSUB = SO.FK_DESSUB\n"
                 "  INNER JOIN VIEWLIQ VL ON VL.PK_VIEWLIQ = DS.FK_VIEWLIQ\n"
                 "  INNER JOIN DESPES DP ON DP.PK_DESPES = DS.FK_DESPES\n"
                 "  INNER JOIN DESDIS DD ON DD.PK_DESDIS = DP.FK_DESDIS\n"
                 "  INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                 "  %2"
                 "  %3"
                 "  %4"
                 "  WHERE DD.EXTRA = 'N'\n"
                 "    AND %5\n"
                 "    AND E.EMPRESA IN %6\n"
                 "    AND DP.VADEM > 0\n"
                 "    AND OP.VALOR > 0\n"
                 "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11\n"
                 ")\n"
                 "SELECT P.ORGAO, P.UNIDADE, P.DATAE, P.NEMPG, P.NUMSUB, P.ORDPG, P.PKEMP, P.DTPAG, P.CPF, P.NOME,\n"
                 "       SUM(P.VAPAG) AS VAPAG, SUM(A.VAPAG) AS PAGAR\n"
                 "FROM PAGAMENTOS P\n"
                 "INNER JOIN APAG A ON A.PK_DESPES = P.PK_DESPES\n"
                 "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10")
                 .arg(sql::parteDaOrdem(), sql::itensDaOrdem("LEFT JOIN"), dcd::unidadeDoItem("LEFT JOIN"),
                      dcd::gestores("LEFT JOIN", "U.CODLO", "OP.DTPAG"), sql::noMes(QStringLiteral("OP.DTPAG"), p),
                      sql::entidades(p));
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
