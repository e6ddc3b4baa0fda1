// BC 305 — ledger balance: per managing unit, court account (classes 1 to 4,
// 7 and 8) and resource source, the month's balances and movement, net of
// what the bank accounts carry (BB 306 reports that).
#include "bal_shapes.h"
#include "records.h"

namespace engine::records {

// What of a movement stays on its side, plus the negative amounts
// of the other side, which move over as positive ones.
static QString lado(const QString &mesmo, const QString &outro)
{
    return QStringLiteral("(IIF(%1 > 0, %1, 0) + IIF(%2 < 0, %2 * (-1), 0))").arg(mesmo, outro);
}

static QString sql(const RunParams &p)
{
    // A month without stored balances has no lines: its one-row test leads
    // the joins over the entries, so that such a month reads none.
    const QString mesComSaldos =
        QStringLiteral("MES_COM_SALDOS AS (SELECT FIRST 1 G.MES FROM CONPLA_TCE_MES G WHERE G.MES = %1)").arg(sql::mes(p));

    // The bank accounts' part per entity of the bank account and court
    // account, over the same span as the stored balances it is taken from:
    // the opening balance is everything before the month (and the opening
    // entries), the closing one everything up to its end. Taken from each
    // entity's own balance, it comes off once, however many funds and sources
    // share the managing unit.
    const QString contaBancaria =
        QStringLiteral(
            "CONTA_BANCARIA AS (\n"
            "  SELECT A.EMPRESA, TC.BALCO,\n"
            "       %1\n"
            "  FROM MES_COM_SALDOS H\n"
            "  CROSS JOIN CONDIA_TCE TC\n"
            "  INNER JOIN DESCON A ON A.CONTA = TC.CONTA AND A.BALCO_TCE = TC.BALCO AND A.BANCO <> '000'\n"
            "  WHERE EXTRACT(YEAR FROM TC.DATAE) = (SELECT MEXER FROM CADCLI)\n"
            "    AND TC.IE NOT IN ('33', '34')\n"
            "    AND %2\n"
            "    AND A.EMPRESA IN %3\n"
            "  GROUP BY 1, 2\n"
            ")")
            .arg(bal::somasRazao(QStringLiteral("TC"), p, true), bal::mesDoLancamento(QStringLiteral("TC"), p).ateOFim,
                 sql::entidades(p));

    // One source per court account, database and month, from the entries of
    // the month. Every stored balance of the month has its row (empty when
    // no entry gives a source), so that balances meet it by an equal key and
    // the entries are grouped once.
    const QString fr = QStringLiteral(
        "FR AS (\n"
        "  SELECT W.BALCO, W.DB, W.MES,\n"
        "         MAX(SUBSTRING(W.FONRO FROM 1 FOR 1)) AS GRUPO_FONTE,\n"
        "         MAX(SUBSTRING(W.FONRO FROM 2 FOR 9)) AS ESPEC_FONTE,\n"
        "         MAX(W.COMPFR_STN) AS COMP_FONTE\n"
        "  FROM (\n"
        "    SELECT T.BALCO, T.DB, EXTRACT(MONTH FROM T.DATAE) AS MES, T.FONRO, T.COMPFR_STN\n"
        "    FROM MES_COM_SALDOS H\n"
        "    CROSS JOIN CONDIA_TCE T\n"
        "    WHERE EXTRACT(MONTH FROM T.DATAE) = %1\n"
        "    UNION ALL\n"
        "    SELECT M.BALCO, M.DB, M.MES, CAST(NULL AS VARCHAR(10)), CAST(NULL AS INTEGER)\n"
        "    FROM CONPLA_TCE_MES M\n"
        "    WHERE M.MES = %1\n"
        "  ) W\n"
        "  GROUP BY 1, 2, 3\n"
        ")").arg(sql::mes(p));

    // The month's stored balances of each listed entity per account and
    // source. An account without entries in the month still has its
    // balance: it takes the default source.
    const QString saldos =
        QStringLiteral(
            "SALDOS AS (\n"
            "  SELECT E.CODAUDESP, A.UG, A.BALCO,\n"
            "         COALESCE(FR.GRUPO_FONTE, '1') AS GRUPO_FONTE,\n"
            "         COALESCE(FR.ESPEC_FONTE, '001000000') AS ESPEC_FONTE,\n"
            "         COALESCE(FR.COMP_FONTE, 0) AS COMP_FONTE,\n"
            "         SUM(A.SALDO_INICIAL) AS SALDO_INICIAL, SUM(A.DEBIT) AS DEBIT, SUM(A.CREDI) AS CREDI,\n"
            "         SUM(A.SALDO_FINAL) AS SALDO_FINAL\n"
            "  FROM CONPLA_TCE_MES A\n"
            "  INNER JOIN CONPLA_TCE C ON C.BALCO = A.BALCO AND C.DB = A.DB AND C.TIPO = 'A'\n"
            "  INNER JOIN TABEMPRESA E ON E.EMPRESA = A.UG\n"
            "  INNER JOIN FR ON FR.BALCO = A.BALCO AND FR.DB = A.DB AND FR.MES = A.MES\n"
            "  WHERE (A.CREDI <> 0 OR A.DEBIT <> 0 OR A.SALDO_FINAL <> 0)\n"
            "    AND (A.BALCO LIKE '1%' OR A.BALCO LIKE '2%' OR A.BALCO LIKE '3%' OR A.BALCO LIKE '4%'\n"
            "         OR A.BALCO LIKE '7%' OR A.BALCO LIKE '8%')\n"
            "    AND A.UG IN %1\n"
            "    AND A.MES = %2\n"
            "  GROUP BY 1, 2, 3, 4, 5, 6\n"
            ")")
            .arg(sql::entidades(p), sql::mes(p));

    // The bank part with a row for every stored balance of the month (empty
    // where no bank account moves), so that balances meet it by an equal key
    // and the entries are summed once. The keys come from the stored
    // balances themselves, not from SALDOS: read twice, SALDOS would group
    // the month's entries for the sources twice.
    const QString bancoPorSaldo =
        QStringLiteral(
            "CB AS (\n"
            "  SELECT X.EMPRESA, X.BALCO, SUM(X.SALDO_INICIAL) AS SALDO_INICIAL, SUM(X.DEBIT) AS DEBIT,\n"
            "         SUM(X.CREDI) AS CREDI, SUM(X.SALDO_FINAL) AS SALDO_FINAL\n"
            "  FROM (\n"
            "    SELECT B.EMPRESA, B.BALCO, B.SALDO_INICIAL, B.DEBIT, B.CREDI, B.SALDO_FINAL FROM CONTA_BANCARIA B\n"
            "    UNION ALL\n"
            "    SELECT M.UG, M.BALCO, NULL, NULL, NULL, NULL FROM CONPLA_TCE_MES M WHERE M.MES = %1 AND M.UG IN %2\n"
            "  ) X\n"
            "  GROUP BY 1, 2\n"
            ")")
            .arg(sql::mes(p), sql::entidades(p));

    // Each entity's balance net of its own banks, then summed with their
    // signs per managing unit, account and source.
    const QString dados = QStringLiteral(
        "DADOS AS (\n"
        "  SELECT S.CODAUDESP, S.BALCO, S.GRUPO_FONTE, S.ESPEC_FONTE, S.COMP_FONTE,\n"
        "         SUM(ROUND(S.SALDO_INICIAL - COALESCE(CB.SALDO_INICIAL, 0), 2)) AS SALDO_INICIAL,\n"
        "         SUM(ROUND(S.DEBIT - COALESCE(CB.DEBIT, 0), 2)) AS DEBIT,\n"
        "         SUM(ROUND(S.CREDI - COALESCE(CB.CREDI, 0), 2)) AS CREDI,\n"
        "         SUM(ROUND(S.SALDO_FINAL - COALESCE(CB.SALDO_FINAL, 0), 2)) AS SALDO_FINAL\n"
        "  FROM SALDOS S\n"
        "  INNER JOIN CB ON CB.EMPRESA = S.UG AND CB.BALCO = S.BALCO\n"
        "  GROUP BY 1, 2, 3, 4, 5\n"
        ")");

    // Only then the natures, the absolute balances and the sides; of the
    // counterpart columns the ones against the same availability are zero.
    const QString debito = lado(QStringLiteral("D.DEBIT"), QStringLiteral("D.CREDI"));
    const QString credito = lado(QStringLiteral("D.CREDI"), QStringLiteral("D.DEBIT"));
    return QStringLiteral("WITH ") + mesComSaldos + QStringLiteral(",\n") + contaBancaria + QStringLiteral(",\n") + fr + QStringLiteral(",\n") + saldos
         + QStringLiteral(",\n") + bancoPorSaldo + QStringLiteral(",\n") + dados
         + QStringLiteral(
               "\nSELECT D.CODAUDESP, D.BALCO, 'N' AS ISF, D.GRUPO_FONTE, D.ESPEC_FONTE, D.COMP_FONTE,\n"
               "       'N' AS INTRA_GOV, 0 AS UG_REPASSE,\n"
               "       %1,\n"
               "       ROUND(0, 2) AS DEBIT_CONTRA_MESMA, %2 AS DEBIT_CONTRA_DIFF,\n"
               "       ROUND(0, 2) AS CREDI_CONTRA_MESMA, %3 AS CREDI_CONTRA_DIFF\n"
               "FROM DADOS D\n"
               "WHERE D.SALDO_INICIAL <> 0 OR D.DEBIT <> 0 OR D.CREDI <> 0 OR D.SALDO_FINAL <> 0")
               .arg(bal::colunasSaldo(QStringLiteral("D.SALDO_INICIAL"), debito, credito, QStringLiteral("D.SALDO_FINAL")),
                    debito, credito);
}

const RecordLayout &BALBC305()
{
    static const RecordLayout layout{
        LineLayout("BAL", "BC", "305", BaseFields::TipoDocMuniCodExercOrc,
                   QList<FieldDef>{
                       {"CodUnidGest", "tipo:n;tam:1,2", src::number("CODAUDESP")},
                       {"CodConta", "tipo:c;tam:15,15", src::numberDireita("BALCO", 15)},
                       {"CodAtribSupFinanc", "tipo:c;tam:1,1", src::string("ISF")},
                   } + bal::camposFonte(false)
                       + QList<FieldDef>{
                           {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
                           {"ContaIntraGov", "tipo:c;tam:1,1", src::string("INTRA_GOV")},
                           {"CodUnidGestRepas", "tipo:n;tam:1,2", src::number("UG_REPASSE")},
                       } + bal::camposSaldo()
                       + QList<FieldDef>{
                           {"ValTotDebitContraDisp", "tipo:d;tam:4,13", src::decimal("DEBIT_CONTRA_MESMA", 2)},
                           {"ValTotDebitContraOutr", "tipo:d;tam:4,13", src::decimal("DEBIT_CONTRA_DIFF", 2)},
                           {"ValTotCrediContraDisp", "tipo:d;tam:4,13", src::decimal("CREDI_CONTRA_MESMA", 2)},
                           {"ValTotCrediContraOutr", "tipo:d;tam:4,13", src::decimal("CREDI_CONTRA_DIFF", 2)},
                       },
                   "TipoDoc,MuniCod,ExercOrc,CodUnidGest,CodConta,CodAtribSupFinanc,CodGrupFont,CodEspecFont,"
                   "CodComplemFont,DtRefDoc"),
        sql};
    return layout;
}

} // namespace engine::records
