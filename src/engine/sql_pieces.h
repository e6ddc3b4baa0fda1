#pragma once

#include "record_type.h"

namespace engine::sql {

/// "(1, 2, 3)": the run's entity list for an IN condition.
inline QString entidades(const RunParams &p) { return QLatin1Char('(') + p.entidades + QLatin1Char(')'); }

/// "<column> BETWEEN 'first day' AND 'last day'" of the run's month.
inline QString noMes(const QString &column, const RunParams &p)
{
    return column + QStringLiteral(" BETWEEN '") + p.dataIni + QStringLiteral("' AND '") + p.dataFim + QLatin1Char('\'');
}

/// The run's four-digit year.
inline QString ano(const RunParams &p) { return p.dataIni.mid(6, 4); }

/// "<column> <= 'last day'": everything up to the end of the run's month.
inline QString ateOMes(const QString &column, const RunParams &p)
{
    return column + QStringLiteral(" <= '") + p.dataFim + QLatin1Char('\'');
}

/// The run's reference month "yyyymm" (the exercise's year and the month),
/// pasted without quotes.
inline QString refMes(const RunParams &p) { return p.exercOrc.left(4) + p.dataIni.mid(3, 2); }

/// The run's month number without a leading zero ("1" to "12").
inline QString mes(const RunParams &p) { return QString::number(p.dataIni.mid(3, 2).toInt()); }

/// The managers of office 02 or 03 of a location code who were in office on
/// a date, as a join of `TCMCE_GEST` TG ending in a line break. A location
/// that changed hands gives the manager of that day; two managers in office
/// together still give a row each.
inline QString gestoresNaData(const char *juncao, const QString &codlo, const QString &data)
{
    return QLatin1String(juncao)
           + QStringLiteral(" TCMCE_GEST TG ON TG.CODLO = %1 AND TG.CARGO IN ('02', '03')\n"
                            "  AND (TG.DT_INICIO IS NULL OR TG.DT_INICIO <= %2) AND (TG.DT_FIM IS NULL OR TG.DT_FIM >= %2)\n")
                 .arg(codlo, data);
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
