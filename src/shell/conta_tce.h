#pragma once

#include <QString>

namespace shell {

/// The court account code that a record line carries for the extra-budget
/// account code `conta` (COD_TCE), by state `estado`:
/// - neither "SP" nor "CE" (exact, so "ce" too): `conta` unchanged;
/// - "CE": with E the exercise year and P the first four characters of
///   `conta` (E < 2023) or of `quarto` (E >= 2023): P "3211"/"3212" gives
///   "0000" + `terceiro`; P "3237" gives "99999999"; otherwise the position n
///   (1..8) of `conta` in the exercise's list gives "000" n "0000", and an
///   account not listed comes back unchanged;
/// - "SP": with `terceiro` "2010" the account goes through that state's
///   conversion list (not listed: unchanged); any other `terceiro`: unchanged.
/// This one reads the exercise from CadCliExercicio() (only for "CE"); a
/// non-numeric exercise throws ConvertError.
QString RETORNA_BALCO(const QString &conta, const QString &estado, const QString &terceiro, const QString &quarto);

/// The same with the exercise given (as CadCliExercicio() writes it, "2023").
QString RETORNA_BALCO(const QString &conta, const QString &estado, const QString &terceiro, const QString &quarto,
                      const QString &exercicio);

} // namespace shell
