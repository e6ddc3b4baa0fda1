#pragma once

#include <QString>
#include <optional>

namespace legacy {

/// An amount of the payroll tables as the import left it: "1500.00" (point
/// as decimal separator, no grouping) or the Brazilian form "1.500,00" /
/// "1500,00" (comma as decimal separator, points only as thousands groups).
/// Surrounding blanks are ignored. Empty optional for anything else, an
/// empty text included.
std::optional<double> lerValorFolha(const QString &texto);

} // namespace legacy
