#pragma once

#include "record_type.h"

#include <QDate>

namespace engine::sql {

/// "(1, 2, 3)": the run's entity list for an IN condition.
inline QString entidades(const RunParams &p) { return QLatin1Char('(') + p.entidades + QLatin1Char(')'); }

/// A day "dd.mm.yyyy" of the run as the date literal a query compares dates
/// with ("DATE '2023-01-31'"). A quoted text compared with a date column is
/// converted again for every row it meets, which cost a third of reading the
/// year's commitments; a day that is not a date stays quoted text, so that
/// the database says what is wrong with it.
inline QString literalDoDia(const QString &dia)
{
    const QDate d = QDate::fromString(dia, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return QLatin1Char('\'') + dia + QLatin1Char('\'');
    return QStringLiteral("DATE '") + d.toString(Qt::ISODate) + QLatin1Char('\'');
}

/// "<column> BETWEEN first day AND last day" of the run's month.
inline QString noMes(const QString &column, const RunParams &p)
{
    return column + QStringLiteral(" BETWEEN ") + literalDoDia(p.dataIni) + QStringLiteral(" AND ") + literalDoDia(p.dataFim);
}

/// A dotation alteration `alteracao` (of `DESALD`) meeting its expense item
/// `item` (of `DESDIS`): by number, and by database too where the year
/// database keeps the alteration's. An item number repeats under every
/// database of a consolidated year; a row that does not say its database
/// meets its item by number, as where the column is missing.
inline QString itemDaAlteracao(const shell::ColunasOpcionais &colunas, const QString &item, const QString &alteracao)
{
    QString juncao = QStringLiteral("%1.FICHA = %2.FICHA").arg(item, alteracao);
    if (colunas.desaldDb())
        juncao += QStringLiteral(" AND (%2.DB IS NULL OR %1.DB = %2.DB)").arg(item, alteracao);
    return juncao;
}

/// "(<column> >= first day AND <column> < last day + 1)": a date-and-time
/// column between two days given as date literals (`literalDoDia`), the
/// last day whole. BETWEEN would end at the last day's midnight and leave out
/// what was entered later that day, which then belongs to no month at all.
/// The column is compared bare, so that an index on it still serves, and a
/// value at midnight falls where it fell before.
inline QString instanteEntre(const QString &column, const QString &primeiroDia, const QString &ultimoDia)
{
    return QStringLiteral("(%1 >= %2 AND %1 < CAST(%3 AS DATE) + 1)").arg(column, primeiroDia, ultimoDia);
}

/// `instanteEntre` the first and last day of the run's month.
inline QString instanteNoMes(const QString &column, const RunParams &p)
{
    return instanteEntre(column, literalDoDia(p.dataIni), literalDoDia(p.dataFim));
}

/// The run's four-digit year.
inline QString ano(const RunParams &p) { return p.dataIni.mid(6, 4); }

/// "<column> <= last day": everything up to the end of the run's month.
inline QString ateOMes(const QString &column, const RunParams &p)
{
    return column + QStringLiteral(" <= ") + literalDoDia(p.dataFim);
}

/// The run's reference month "yyyymm" (the exercise's year and the month),
/// pasted without quotes.
inline QString refMes(const RunParams &p) { return p.exercOrc.left(4) + p.dataIni.mid(3, 2); }

/// The run's month number without a leading zero ("1" to "12").
inline QString mes(const RunParams &p) { return QString::number(p.dataIni.mid(3, 2).toInt()); }

/// The manager of office 02 or 03 of a location code who was in office on a
/// date, as a join of `TCMCE_GEST` TG ending in a line break. A location
/// that changed hands gives the manager of that day; of two managers in
/// office together (overlapping terms) only the first registered counts, as
/// the legacy frame's look-up takes it, so that no line is written twice.
inline QString gestoresNaData(const char *juncao, const QString &codlo, const QString &data)
{
    const auto emExercicio = [&](const char *a) {
        return QStringLiteral("%1.CODLO = %2 AND %1.CARGO IN ('02', '03')\n"
                              "  AND (%1.DT_INICIO IS NULL OR %1.DT_INICIO <= %3) AND (%1.DT_FIM IS NULL OR %1.DT_FIM >= %3)")
            .arg(QLatin1String(a), codlo, data);
    };
    return QLatin1String(juncao) + QStringLiteral(" TCMCE_GEST TG ON ") + emExercicio("TG")
           + QStringLiteral("\n  AND NOT EXISTS (SELECT 1 FROM TCMCE_GEST TGA WHERE ") + emExercicio("TGA")
           + QStringLiteral(" AND TGA.PK_TCMCE_GEST < TG.PK_TCMCE_GEST)\n");
}

/// A revenue code of the mapping table in its short form: a code longer than
/// 10 characters that ends in "0000000" loses those zeros.
inline QString codigoReceitaCurto(const QString &column)
{
    // Put together without arg(): the pattern's "%00" would be taken for a
    // place marker.
    const QString t = QStringLiteral("TRIM(") + column + QLatin1Char(')');
    return QStringLiteral("IIF(CHAR_LENGTH(") + t + QStringLiteral(") > 10 AND ") + t
           + QStringLiteral(" LIKE '%0000000', SUBSTRING(") + t + QStringLiteral(" FROM 1 FOR CHAR_LENGTH(") + t
           + QStringLiteral(") - 7), ") + t + QLatin1Char(')');
}

/// The revenue-code mapping `KALDE_DEPARA_CODREC` as the common table
/// expression DEPARA, its codes in one form: the user's table may hold a code
/// as the 8 or 10 digits of the revenue (as BR 301 reads it) or followed by
/// "0000000" (as TR 401 read it), and either record must find a row written
/// either way. When both forms of one code and source are there, the short
/// one counts, so that no revenue meets two rows. The new code is written
/// right-filled to 15 whatever its form.
inline QString deParaReceitas()
{
    return QStringLiteral("DEPARA AS (\n"
                          "  SELECT ")
           + codigoReceitaCurto(QStringLiteral("M.CODRE_ORIG"))
           + QStringLiteral(" AS CODRE_ORIG,\n"
                            "         M.GRUPO_FONTE_ORIG, M.ESPECIF_FONTE_ORIG, ")
           + codigoReceitaCurto(QStringLiteral("M.CODRE_NOVO"))
           + QStringLiteral(" AS CODRE_NOVO,\n"
                            "         M.GRUPO_FONTE_NOVO, M.ESPECIF_FONTE_NOVO\n"
                            "  FROM KALDE_DEPARA_CODREC M\n"
                            "  WHERE NOT EXISTS (SELECT 1 FROM KALDE_DEPARA_CODREC C\n"
                            "                    WHERE TRIM(C.CODRE_ORIG) || '0000000' = TRIM(M.CODRE_ORIG)\n"
                            "                      AND C.GRUPO_FONTE_ORIG = M.GRUPO_FONTE_ORIG\n"
                            "                      AND C.ESPECIF_FONTE_ORIG = M.ESPECIF_FONTE_ORIG)\n"
                            ")");
}

/// What the payment order paid of its sub-commitment: the whole order
/// (`VALOR` of `ordem`) when it pays one; when it pays several, each its
/// share of the order in proportion to its paid amount (`VAPAG` of `item`;
/// equal shares when none has one), in cents. `ITENS` and `PAGO` of `itens`
/// are the order's count of items and their paid sum. An
/// order counted whole on every item it pays would be paid several times.
inline QString parteDaOrdem(const char *ordem = "OP", const char *item = "DS", const char *itens = "OQ")
{
    return QStringLiteral(
               "IIF(COALESCE(%3.ITENS, 1) <= 1, %1.VALOR,\n"
               "    CAST(ROUND(CAST(%1.VALOR AS DOUBLE PRECISION)\n"
               "               * IIF(COALESCE(%3.PAGO, 0) = 0, CAST(1 AS DOUBLE PRECISION) / %3.ITENS,\n"
               "                     CAST(%2.VAPAG AS DOUBLE PRECISION) / %3.PAGO), 2) AS NUMERIC(18, 2)))")
        .arg(QLatin1String(ordem), QLatin1String(item), QLatin1String(itens));
}

/// The items of the payment orders paid up to a day, one row per order
/// item that has its sub-commitment, as a derived table OQ (`PK_ORDPAG`,
/// `VALOR`, `DTPAG`, `FK_DESPES`, `VADEM`, and `PARTE`, what the order paid
/// of the item as `parteDaOrdem` shares it) ending in a line break. Nearly
/// every order pays one item, its whole value: only an order with another
/// item looks its items up to count and sum them. A window over the year's
/// order items to count them read every one of them twice.
inline QString itensDasOrdensPagas(const QString &filtroDaOrdem)
{
    return QStringLiteral("(SELECT OP.PK_ORDPAG, OP.VALOR, OP.DTPAG, DS.FK_DESPES, DS.VADEM,\n"
                          "        IIF(NOT EXISTS (SELECT 1 FROM SUBORD SY WHERE SY.FK_ORDPAG = SO.FK_ORDPAG\n"
                          "                                                AND SY.FK_DESSUB <> SO.FK_DESSUB), OP.VALOR,\n"
                          "            (SELECT %1\n"
                          "             FROM (SELECT COUNT(*) AS ITENS, SUM(DSX.VAPAG) AS PAGO\n"
                          "                   FROM SUBORD SX INNER JOIN DESSUB DSX ON DSX.PK_DESSUB = SX.FK_DESSUB\n"
                          "                   WHERE SX.FK_ORDPAG = SO.FK_ORDPAG) OQ)) AS PARTE\n"
                          "  FROM ORDPAG OP\n"
                          "  INNER JOIN SUBORD SO ON SO.FK_ORDPAG = OP.PK_ORDPAG\n"
                          "  INNER JOIN DESSUB DS ON DS.PK_DESSUB = SO.FK_DESSUB\n"
                          "  WHERE %2) OQ\n")
        .arg(parteDaOrdem(), filtroDaOrdem);
}

/// The first of the payments PAGAS (`chave`, `NUMSUB`, `DTPAG`) of each
/// `chave` (its columns, such as "PKEMP"), as the common table expression
/// PRIMEIRO_PAGAMENTO (`chave`, `DTPAG`, `NUMSUB`, `ORDPG`; no line break at
/// the end): its earliest day, the lowest instalment paid that day and the
/// lowest order number paying it, as `ordens` (a derived table O of `PKEMP`,
/// `NUMSUB` and that `ORDPG`, one row per instalment) gives it.
inline QString primeiroDasPagas(const QStringList &chave, const QString &ordens)
{
    const auto colunas = [&](const char *alias) {
        return QLatin1String(alias) + QLatin1Char('.') + chave.join(QStringLiteral(", ") + QLatin1String(alias) + QLatin1Char('.'));
    };
    const auto ate = [](qsizetype n) {
        QStringList numeros;
        for (qsizetype i = 1; i <= n; ++i)
            numeros << QString::number(i);
        return numeros.join(QStringLiteral(", "));
    };
    QStringList mesmaChave;
    for (const QString &c : chave)
        mesmaChave << QStringLiteral("M.%1 = P.%1").arg(c);
    return QStringLiteral(
               "PRIMEIRO_PAGAMENTO AS (\n"
               "  SELECT %1, F.DTPAG, F.NUMSUB, O.ORDPG\n"
               "  FROM (SELECT %2, P.DTPAG, MIN(P.NUMSUB) AS NUMSUB FROM PAGAS P\n"
               "        INNER JOIN (SELECT %3, MIN(Q.DTPAG) AS DTPAG FROM PAGAS Q GROUP BY %4) M\n"
               "          ON %5 AND M.DTPAG = P.DTPAG\n"
               "        GROUP BY %6) F\n"
               "  INNER JOIN %7 ON O.PKEMP = F.PKEMP AND O.NUMSUB = F.NUMSUB\n"
               ")")
        .arg(colunas("F"), colunas("P"), colunas("Q"), ate(chave.size()), mesmaChave.join(QStringLiteral(" AND ")),
             ate(chave.size() + 1), ordens);
}

/// Each commitment's first payment that an order pays, as the common table
/// expressions PAGAS and PRIMEIRO_PAGAMENTO (`PKEMP`, `DTPAG`, `NUMSUB`,
/// `ORDPG`; no line break at the end), as primeiroDasPagas chooses it. What
/// is known by the commitment alone (its deductions) is written once, there;
/// an order paid in several sequences is one order number. The order items
/// and the earliest days are grouped once and met by key: looked up for every
/// payment, the year's order items were read again for each of them.
/// `compromissos`, when given, names an earlier common table expression
/// whose `PKEMP` are the only commitments wanted, and `ate` the last day
/// of the payments that count, a date literal (`literalDoDia`): a record that wants the first
/// payments of a month's few commitments groups only theirs. A first payment
/// up to that day is the same whether later ones are read or not.
inline QString primeiroPagamento(const QString &compromissos = {}, const QString &ate = {})
{
    const auto deles = [&](const char *alias) {
        return compromissos.isEmpty()
                   ? QString()
                   : QStringLiteral(" INNER JOIN (SELECT DISTINCT K.PKEMP FROM %1 K) KK ON KK.PKEMP = %2.PKEMP")
                         .arg(compromissos, QLatin1String(alias));
    };
    const QString ordens =
        QStringLiteral("(SELECT SB.PKEMP, SB.NUMSUB, MIN(SB.ORDPG) AS ORDPG FROM SUBORD SB%1 GROUP BY 1, 2) O").arg(deles("SB"));
    const QString atePagamento = ate.isEmpty() ? QString() : QStringLiteral("\n  WHERE VP.DTPAG <= %1").arg(ate);
    return QStringLiteral(
               "PAGAS AS (\n"
               "  SELECT VP.PKEMP, VP.NUMSUB, VP.DTPAG FROM VIEWVAPAG VP%2\n"
               "  INNER JOIN %1 ON O.PKEMP = VP.PKEMP AND O.NUMSUB = VP.NUMSUB%3\n"
               "),\n")
               .arg(ordens, deles("VP"), atePagamento)
           + primeiroDasPagas({QStringLiteral("PKEMP")}, ordens);
}

/// Each liquidation's first payment among those of a period (`de` to `ate`,
/// date literals) as the payment-order procedure returns them, as the
/// common table expressions PAGAS and PRIMEIRO_PAGAMENTO (`PKEMP`, `NUMLIQ`,
/// `DTPAG`, `NUMSUB`, `ORDPG`; no line break at the end), chosen as
/// primeiroDasPagas does: what is known by the liquidation (a per diem) is
/// written once, on that payment, however many instalments and orders paid
/// it.
inline QString primeiroPagamentoDaLiquidacao(const QString &de, const QString &ate)
{
    return QStringLiteral("PAGAS AS (\n"
                          "  SELECT DS.PKEMP, DS.NUMLIQ, VO.NUMSUB, VO.DTPAG, VO.ORDPG\n"
                          "  FROM VIEWVAPAG_ORDPG(%1, %2) VO\n"
                          "  INNER JOIN DESSUB DS ON DS.PKEMP = VO.PKEMP AND DS.NUMSUB = VO.NUMSUB\n"
                          "),\n")
               .arg(de, ate)
           + primeiroDasPagas({QStringLiteral("PKEMP"), QStringLiteral("NUMLIQ")},
                              QStringLiteral("(SELECT R.PKEMP, R.NUMSUB, MIN(R.ORDPG) AS ORDPG FROM PAGAS R GROUP BY 1, 2) O"));
}

/// The order numbers paying each sub-commitment, once per number, as a join
/// of SB (`PKEMP`, `NUMSUB`, `ORDPG`) ending in a line break: an order paid in
/// several sequences has an order row for each, and joined loose every
/// sequence would count the payment again.
inline QString ordensDoPagamento(const char *juncao, const QString &pagamento)
{
    return QLatin1String(juncao)
           + QStringLiteral(" (SELECT DISTINCT SX.PKEMP, SX.NUMSUB, SX.ORDPG FROM SUBORD SX) SB\n"
                            "  ON SB.PKEMP = %1.PKEMP AND SB.NUMSUB = %1.NUMSUB\n")
                 .arg(pagamento);
}

/// The unit (`TABUNIDADE` U) of an extra-budget account EX, as a join ending
/// in a line break.
inline QString unidadeDoExtra(const char *juncao)
{
    return QLatin1String(juncao)
           + QStringLiteral(" TABUNIDADE U ON U.PODER = EX.PODER_EX AND U.ORGAO = EX.ORGAO_EX AND U.UNIDADE = EX.UNIDADE_EX\n");
}

/// True for a cash account: its ledger code (`DESCON`.`BALCO`) begins with 3111.
inline QString contaCaixa(const QString &alias)
{
    return QStringLiteral("SUBSTRING(%1.BALCO FROM 1 FOR 4) = '3111'").arg(alias);
}

/// An account number as the court takes it: only digits and X, zero-filled
/// on the left to 10.
inline FieldSource numeroConta(const char *column) { return src::limpo(column, "0123456789X", 10, '0'); }

} // namespace engine::sql
