// XD 614 — extra-budget expenses: payments of the extra-budget accounts in
// the month.
#include "dcd_shapes.h"
#include "records.h"

namespace engine::records {

// Each apportionment with the first apportionment of its order (order,
// commitment and sub-commitment) that is not a deduction: the payment. It is
// found in one pass over the apportionments, ordered per order, and then
// read by its key; an apportionment with an empty part of the order has none.
// Only the orders with an apportionment in the month are read whole (the
// payment of a deduction of the month is in its order): the pass sorts the
// month's orders, not the year's.
static QString comPagamento(const RunParams &p)
{
    return QStringLiteral(
        "OM AS (\n"
        "  SELECT DISTINCT ORDPG, PKEMP, NUMSUB\n"
        "  FROM RATEIO_PAGAMENTO\n"
        "  WHERE %1 AND ORDPG IS NOT NULL AND PKEMP IS NOT NULL AND NUMSUB IS NOT NULL\n"
        "),\n"
        "RB AS (\n"
        "  SELECT R.ID, R.PKEMP, R.NUMSUB, R.ORDPG, R.ORDPGSEQ, R.CONTA, R.DTLAN, R.VALOR, R.CHEQN,\n"
        "         R.FK_TIPO_DOC_FINANCEIRO,\n"
        "         MIN(IIF(UPPER(COALESCE(R.CHEQN, '')) <> 'DESCONTO', R.ID, NULL))\n"
        "           OVER (PARTITION BY R.ORDPG, R.PKEMP, R.NUMSUB) AS ID_PAGAMENTO\n"
        "  FROM OM\n"
        "  INNER JOIN RATEIO_PAGAMENTO R ON R.ORDPG = OM.ORDPG AND R.PKEMP = OM.PKEMP AND R.NUMSUB = OM.NUMSUB\n"
        "  UNION ALL\n"
        "  SELECT R.ID, R.PKEMP, R.NUMSUB, R.ORDPG, R.ORDPGSEQ, R.CONTA, R.DTLAN, R.VALOR, R.CHEQN,\n"
        "         R.FK_TIPO_DOC_FINANCEIRO, CAST(NULL AS INTEGER) AS ID_PAGAMENTO\n"
        "  FROM RATEIO_PAGAMENTO R\n"
        "  WHERE %2 AND (R.ORDPG IS NULL OR R.PKEMP IS NULL OR R.NUMSUB IS NULL)\n"
        ")")
        .arg(sql::noMes(QStringLiteral("DTLAN"), p), sql::noMes(QStringLiteral("R.DTLAN"), p));
}

// The apportionments with each deduction ("DESCONTO" in the cheque number, in
// any case) moved onto the payment of the same order: it takes that
// payment's account, date, document, document type and sequence, so the two
// add up on one line, the deduction in its own column, whatever account and
// date the deduction row was entered with. A deduction without a payment
// keeps its own account and date.
static QString rateios(const RunParams &p)
{
    return comPagamento(p) + QStringLiteral(
        ",\nRP AS (\n"
        "  SELECT R.PKEMP,\n"
        "         IIF(%1 AND P.ID IS NOT NULL, P.CONTA, R.CONTA) AS CONTA,\n"
        "         IIF(%1 AND P.ID IS NOT NULL, P.DTLAN, R.DTLAN) AS DTLAN,\n"
        "         IIF(%1, P.CHEQN, R.CHEQN) AS CHEQN,\n"
        "         IIF(%1, P.FK_TIPO_DOC_FINANCEIRO, R.FK_TIPO_DOC_FINANCEIRO) AS TIPO_DOC_FINANCEIRO,\n"
        "         IIF(%1, P.ORDPGSEQ, R.ORDPGSEQ) AS ORDPGSEQ,\n"
        "         IIF(%1, 0, R.VALOR) AS VALOR,\n"
        "         IIF(%1, R.VALOR, 0) AS DESCONTO\n"
        "  FROM RB R\n"
        "  LEFT JOIN RATEIO_PAGAMENTO P ON P.ID = R.ID_PAGAMENTO\n"
        ")")
        .arg(QStringLiteral("UPPER(R.CHEQN) = 'DESCONTO'"));
}

// A cash account (ledger 3111...) is reported as bank 9999, agency 999999,
// account 9999999999 and document type 9. Otherwise a financial document of
// type 2 is a cheque (type 1) numbered by its cheque number; any other is
// type 2, numbered by its sequence. Interest and fines have no column of
// their own in the accounting data: they are reported as 0. The item and
// its extra-budget account are those of the commitment's database: met by
// number alone, every database keeping them counted the payment again.
static QString sql(const RunParams &p)
{
    const QString caixa = sql::contaCaixa(QStringLiteral("D"));
    return QStringLiteral("WITH ") + rateios(p)
           + QStringLiteral(
                 "\nSELECT U.ORGAO, U.UNIDADE, EX.BALCO_TIPO,\n"
                 "       IIF(%1, '9999', D.BANCO) AS BANCO,\n"
                 "       IIF(%1, '999999', D.AGENCIA) AS AGENCIA,\n"
                 "       IIF(%1, '9999999999', D.CONTAC) AS CONTA,\n"
                 "       IIF(RP.TIPO_DOC_FINANCEIRO = 2, RP.CHEQN, CAST(RP.ORDPGSEQ AS VARCHAR(20))) AS NUM_DOC,\n"
                 "       IIF(%1, '9', IIF(RP.TIPO_DOC_FINANCEIRO = 2, '1', '2')) AS TIPO_DOC,\n"
                 "       RP.DTLAN, DF.NOME, DP.DATAE,\n"
                 "       SUM(RP.VALOR) AS VALOR, SUM(RP.DESCONTO) AS DESCONTO, SUM(RP.VALOR) AS VALOR_PRINC,\n"
                 "       MAX(RP.ORDPGSEQ) AS ORDPGSEQ, CAST(0 AS NUMERIC(18, 2)) AS VALOR_JUROS\n"
                 "FROM DESPES DP\n"
                 "INNER JOIN RP ON RP.PKEMP = DP.PKEMP\n"
                 "INNER JOIN DESDIS DD ON DD.FICHA = DP.FICHA AND DD.DB = DP.DB\n"
                 "INNER JOIN DESCON D ON D.CONTA = RP.CONTA\n"
                 "INNER JOIN EXTRA EX ON EX.EXTRA = DD.FICHA AND EX.DB = DD.DB\n"
                 "INNER JOIN TABEMPRESA E ON E.EMPRESA = DD.EMPRESA\n"
                 "INNER JOIN DESFOR DF ON DF.CODIF = DP.CODIF\n"
                 "%2"
                 "WHERE DD.EXTRA = 'S'\n"
                 "  AND EX.EXTRA LIKE '9%'\n"
                 "  AND E.EMPRESA IN %3\n"
                 "  AND %4\n"
                 "GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11")
                 .arg(caixa, sql::unidadeDoExtra("LEFT JOIN"), sql::entidades(p),
                      sql::noMes(QStringLiteral("RP.DTLAN"), p));
}

const RecordLayout &DCDXD614()
{
    static const RecordLayout layout{
        LineLayout("DCD", "XD", "614", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", 2)},
                       {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", 2)},
                       {"CodContaExtra", "tipo:c;tam:9,9", src::number("BALCO_TIPO")},
                   }
                       + dcd::camposConta("CONTA", "tipo:c;tam:10,10")
                       + QList<FieldDef>{
                           {"NumChequeDocBancario", "tipo:c;tam:1,20", src::cheque("NUM_DOC", "TIPO_DOC")},
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"NumDocCaixa", "tipo:c;tam:1,8", src::number("ORDPGSEQ")},
                           {"DtDesp", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
                           {"ValDespTot", "tipo:d;tam:4,13", src::decimal("VALOR", 2)},
                           {"ValDeduc", "tipo:d;tam:4,13", src::decimal("DESCONTO", 2)},
                           {"TipoChequeDocBancario", "tipo:n;tam:1,1", src::number("TIPO_DOC")},
                           {"NomeCred", "tipo:c;tam:1,60", src::string("NOME")},
                           {"CompetDespExtra", "tipo:n;tam:1,6", src::dateTime("DATAE", 6)},
                           {"ValPagoPrincipal", "tipo:d;tam:4,13", src::decimal("VALOR_PRINC", 2)},
                           {"ValPagoJurosMultas", "tipo:d;tam:4,13", src::decimal("VALOR_JUROS", 2)},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodOrg,CodUnidOrc,CodContaExtra,NumBanco,NumAgencia,NumConta,"
                   "NumChequeDocBancario,DtRefDoc,NumDocCaixa,DtDesp"),
        sql};
    return layout;
}

} // namespace engine::records
