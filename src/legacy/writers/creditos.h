#pragma once

// Rules of the budget-credit lines (group CRD) that depend on the row alone.
#include <QString>

namespace legacy::crd {

/// The kind of credit an adjustment opens: "X" for an extraordinary credit
/// ("EX"), else "E" (special) when the appropriation had no initial value,
/// else "S" (supplementary).
QString tipoCredito(double dotacaoInicial, const QString &credito);

/// Where an adjustment's money comes from, by its kind IE.
struct FonteCredito {
    QString letra;     ///< "S" (3, 5), "E" excess revenue (2), "O" credit operation (4), "A" annulment (1); "" otherwise
    int coluna = -1;   ///< which of the four value fields carries the amount (0 to 3); -1 none
};
FonteCredito fonteCredito(int ie);

} // namespace legacy::crd
