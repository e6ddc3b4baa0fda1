#pragma once

// Pieces the balance records of group BAL share: the ledger balances with
// their nature letters, the resource source, the budget programme, the sums
// "up to the month" and "in the month", and the field blocks that go with
// them. Each shape is written once here; the records put them together.

#include "record_type.h"
#include "sql_pieces.h"

#include <QDate>

namespace engine::records::bal {

// --- query pieces ------------------------------------------------------------

/// Year and month of a ledger entry as the number yyyymm, compared with the
/// run's yyyymm pasted without quotes: what `mesDoLancamento` falls back on
/// when the run's month is no date.
inline QString mesLancamento(const QString &alias)
{
    return QStringLiteral("(EXTRACT(YEAR FROM %1.DATAE) * 100 + EXTRACT(MONTH FROM %1.DATAE))").arg(alias);
}

/// An entry's date against the run's reference month (the exercise's year
/// and the run's month): before it, within it, up to its end. These are the
/// rows whose entry month compares so with the reference month, found by
/// comparing dates rather than building the entry month's text for every
/// entry of the year, which cost more than reading them.
struct MesDoLancamento {
    QString antes, noMes, ateOFim;
};
inline MesDoLancamento mesDoLancamento(const QString &alias, const RunParams &p)
{
    const QDate primeiro(p.exercOrc.left(4).toInt(), p.dataIni.mid(3, 2).toInt(), 1);
    if (!primeiro.isValid()) {
        // Not a month: the text comparison lets the database say so.
        const QString mes = mesLancamento(alias), ref = sql::refMes(p);
        return {mes + QStringLiteral(" < ") + ref, mes + QStringLiteral(" = ") + ref, mes + QStringLiteral(" <= ") + ref};
    }
    const auto dia = [](const QDate &d) { return QStringLiteral("DATE '%1'").arg(d.toString(Qt::ISODate)); };
    const QString data = alias + QStringLiteral(".DATAE");
    const QString inicio = dia(primeiro), seguinte = dia(primeiro.addMonths(1));
    return {QStringLiteral("%1 < %2").arg(data, inicio),
            QStringLiteral("%1 >= %2 AND %1 < %3").arg(data, inicio, seguinte),
            QStringLiteral("%1 < %2").arg(data, seguinte)};
}

/// An entry's debit less its credit, a missing side counting as 0.
inline QString debitoMenosCredito(const QString &alias)
{
    return QStringLiteral("(COALESCE(%1.DEBIT, 0) - COALESCE(%1.CREDI, 0))").arg(alias);
}

/// Nature letter of a balance kept as debit less credit: "D" when the debit
/// side is larger, otherwise "C" (a zero balance is "C").
inline QString natureza(const QString &saldo)
{
    return QStringLiteral("IIF(%1 > 0, 'D', 'C')").arg(saldo);
}

/// The six balance columns of the ledger records from signed balances (debit
/// less credit): each balance becomes its nature letter and its absolute
/// value, opening and closing alike, as the letter already gives the side.
inline QString colunasSaldo(const QString &saldoInicial, const QString &debito, const QString &credito,
                            const QString &saldoFinal)
{
    return QStringLiteral("%1 AS NAT_SALDO_INICIAL, ABS(%2) AS SALDO_INICIAL, %3 AS DEBIT, %4 AS CREDI,\n"
                          "       %5 AS NAT_SALDO_FINAL, ABS(%6) AS SALDO_FINAL")
        .arg(natureza(saldoInicial), saldoInicial, debito, credito, natureza(saldoFinal), saldoFinal);
}

/// Sums of ledger entries up to the run's month, as signed balances (debit
/// less credit): `SALDO_INICIAL` over the months before it, `DEBIT` and
/// `CREDI` of the month, `SALDO_FINAL` up to and including it. With
/// `aberturaNoInicial` the opening entries (kinds 0 and 1) count into the
/// opening balance wherever they are dated, and never into the month's debit
/// and credit.
inline QString somasRazao(const QString &alias, const RunParams &p, bool aberturaNoInicial)
{
    const MesDoLancamento mes = mesDoLancamento(alias, p);
    const QString valor = debitoMenosCredito(alias);
    QString antes = mes.antes;
    QString noMes = mes.noMes;
    if (aberturaNoInicial) {
        antes = QStringLiteral("(%1 OR %2.IE IN ('0', '1'))").arg(antes, alias);
        noMes = QStringLiteral("%1 AND %2.IE NOT IN ('0', '1')").arg(noMes, alias);
    }
    return QStringLiteral("SUM(IIF(%1, %2, 0)) AS SALDO_INICIAL,\n"
                          "       SUM(IIF(%3, %4.DEBIT, 0)) AS DEBIT,\n"
                          "       SUM(IIF(%3, %4.CREDI, 0)) AS CREDI,\n"
                          "       SUM(IIF(%5, %2, 0)) AS SALDO_FINAL")
        .arg(antes, valor, noMes, alias, mes.ateOFim);
}

/// Resource source of a `FONRO` column: the group (first character) and the
/// detail code (the next nine).
inline QString fonte(const QString &fonro)
{
    return QStringLiteral("SUBSTRING(%1 FROM 1 FOR 1) AS GRUPO_FONTE, SUBSTRING(%1 FROM 2 FOR 9) AS ESPEC_FONTE").arg(fonro);
}

/// Budget programme of an expense item, organ to action; the project or
/// activity splits into its kind (first character) and number (next three).
inline QString programa(const QString &alias)
{
    return QStringLiteral("%1.ORGAO, %1.UNIDADE, %1.FUNCAO, %1.SUBFUNCAO, %1.PROGRAMA,\n"
                          "       SUBSTRING(%1.PROJATIV FROM 1 FOR 1) AS COD_PROJ, SUBSTRING(%1.PROJATIV FROM 2 FOR 3) AS NUM_PROJ,\n"
                          "       %1.ACAO")
        .arg(alias);
}

/// What of a value falls in the month, the rows being already filtered up to
/// the month's end: the value when dated on or after the first day, else 0.
inline QString doMes(const QString &dateColumn, const QString &value, const RunParams &p)
{
    return QStringLiteral("IIF(%1 >= %2, %3, 0)").arg(dateColumn, sql::literalDoDia(p.dataIni), value);
}

/// Two sums of a value over the rows that meet a condition: up to the
/// month's end (the query filters the rows on that) and within the month.
inline QString somasAteENoMes(const QString &condicao, const QString &value, const QString &dateColumn,
                              const RunParams &p, const char *ateMes, const char *noMes)
{
    return QStringLiteral("COALESCE(SUM(IIF(%1, %2, 0)), 0) AS %3,\n"
                          "       COALESCE(SUM(IIF(%1, %4, 0)), 0) AS %5")
        .arg(condicao, value, QLatin1String(ateMes), doMes(dateColumn, value, p), QLatin1String(noMes));
}

// --- field blocks ------------------------------------------------------------

/// Opening balance, the month's debit and credit, closing balance, each
/// balance with its nature letter: fields of BC 305, BB 306, BE 307, BA 308.
inline QList<FieldDef> camposSaldo()
{
    return {
        {"NatSaldoIniMes", "tipo:c;tam:1,1", src::string("NAT_SALDO_INICIAL")},
        {"ValSaldoIniMes", "tipo:d;tam:4,13", src::decimal("SALDO_INICIAL", 2)},
        {"ValTotDebitMes", "tipo:d;tam:4,13", src::decimal("DEBIT", 2)},
        {"ValTotCrediMes", "tipo:d;tam:4,13", src::decimal("CREDI", 2)},
        {"NatSaldoFimMes", "tipo:c;tam:1,1", src::string("NAT_SALDO_FINAL")},
        {"ValSaldoFimMes", "tipo:d;tam:4,13", src::decimal("SALDO_FINAL", 2)},
    };
}

/// Source group, detail code and complement of the ledger records; BA 308
/// fills the complement on the right, the others on the left.
inline QList<FieldDef> camposFonte(bool complementoADireita)
{
    return {
        {"CodGrupFont", "tipo:c;tam:1,1", src::number("GRUPO_FONTE", 1)},
        {"CodEspecFont", "tipo:c;tam:9,9", src::number("ESPEC_FONTE", 9)},
        {"CodComplemFont", "tipo:c;tam:4,4",
         complementoADireita ? src::numberDireita("COMP_FONTE", 4) : src::number("COMP_FONTE", 4)},
    };
}

/// The extra-budget balances RX 303 and DX 304: unit, court account, month,
/// balance type and four amounts (annulments, then what was collected or
/// paid). `larguraUnidade` is the width organ and unit are filled to (0:
/// as they come).
inline QList<FieldDef> camposExtraOrcamentario(int larguraUnidade, const char *noMes, const char *ateMes)
{
    return {
        {"CodOrg", "tipo:c;tam:2,2", src::number("ORGAO", larguraUnidade)},
        {"CodUnidOrc", "tipo:c;tam:2,2", src::number("UNIDADE", larguraUnidade)},
        {"CodContaExtra", "tipo:n;tam:9,9", src::number("BALCO_TIPO")},
        {"DtRefDoc", "tipo:n;tam:6,6", src::refDoc()},
        {"TipoBalan", "tipo:c;tam:1,1", src::tipoBalancete()},
        {"ValAnulNoMes", "tipo:d;tam:4,13", src::decimal("MES_ANUL", 2)},
        {"ValAnulAteMes", "tipo:d;tam:4,13", src::decimal("ANTERIOR_ANUL", 2)},
        {"ValArrecNoMes", "tipo:d;tam:4,13", src::decimal(noMes, 2)},
        {"ValArrecAteMes", "tipo:d;tam:4,13", src::decimal(ateMes, 2)},
    };
}

} // namespace engine::records::bal
