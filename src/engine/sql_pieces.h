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

} // namespace engine::sql
