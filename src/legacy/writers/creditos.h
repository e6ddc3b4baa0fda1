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

/// Numbers the rows of one file within their day: 1, 2, 3 ... while
/// consecutive rows share the date, 1 again on a new date.
class SequenciaNoDia {
public:
    /// The number of the next row, dated `data` ("yyyymmdd").
    int proxima(const QString &data);
    /// Every file starts counting afresh.
    void reiniciar();

private:
    QString m_data;
    int m_numero = 0;
};

} // namespace legacy::crd
