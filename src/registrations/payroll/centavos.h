#pragma once

#include <QString>
#include <optional>

namespace payroll {

/// An amount of money in whole cents: sums and comparisons are exact, whatever
/// the order the amounts come in.
using Centavos = qint64;

/// Reads an amount written with "." as decimal separator ("1500", "1500.5",
/// "-3.25", "10.500"); decimals past the cents must be zeros. Nothing else: no
/// thousands separator, no comma, no blanks inside. Empty optional when the text is not such an amount.
std::optional<Centavos> lerCentavos(const QString &texto);

/// Whether a payroll file's amount text is well formed: digits with an
/// optional "-" and one "." followed by digits (any count of decimals).
bool valorDecimalValido(const QString &texto);

/// "1.234,56" (the grids' "###,##0.00" in the Brazilian form).
QString formatarCentavos(Centavos valor);

} // namespace payroll
