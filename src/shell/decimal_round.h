#pragma once

#include <QString>

namespace shell {

/// A number rounded to a fixed count of decimals, kept as decimal digits.
///
/// Rounding rule of every formatter of the shell (VALOR_TCM, Arredonda,
/// Formatar): take the shortest decimal text that reads back as the same
/// double (the digits a person typed: 2.675, 1.005, 0.125), then round it
/// half away from zero at the requested place, working on those digits.
/// Binary noise never decides a half: 0.125 -> 0.13, 2.675 -> 2.68,
/// 1.005 -> 1.01, -0.125 -> -0.13, -0.005 -> -0.01, 0.0049 -> 0.00.
/// A result with no non-zero digit carries no minus sign (-0.004 -> 0.00).
struct DecimalFixo {
    bool negativo = false;
    QString inteiros;  ///< at least one digit, no leading zeros beyond one "0"
    QString decimais;  ///< exactly the requested count of digits
    bool finito = true; ///< false for NaN and infinities (the digits are then empty)
    QString especial;  ///< "NAN", "INF" or "-INF" when not finite

    /// "-1234.50" with the given decimal separator and no grouping.
    QString texto(QChar separador = u'.') const;
};

/// `value` rounded to `decimais` places (a negative count counts as 0).
/// Values of 1e17 and beyond keep all their integer digits in fixed notation.
DecimalFixo arredondaDecimal(double value, int decimais);

/// The rounded value as text with "." as separator: arredondaDecimal(...).texto().
QString formataDecimal(double value, int decimais);

/// The rounded value read back as a double (NaN and infinities unchanged).
double arredondaValor(double value, int decimais);

} // namespace shell
