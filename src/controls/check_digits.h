#pragma once

#include <QStringView>

namespace controls {

/// A CPF typed with or without punctuation (blanks, "-", ".", "/", "_"):
/// eleven digits, not all equal, with both modulus-11 check digits right.
/// Any other character makes it invalid; a text without digits (empty, or a
/// blank mask) is valid.
bool isValidCpf(QStringView text);

/// The same for a CNPJ: fourteen digits, weights 6..9,2..9 and 5..9,2..9.
bool isValidCnpj(QStringView text);

} // namespace controls
