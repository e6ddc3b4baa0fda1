/*
 * Plugs the CNPJ digit test into the shared validator base.
 */
#include "check_cnpj.h"

#include "check_digits.h"

TEvCheckCNPJ::TEvCheckCNPJ(QObject *parent) : CheckDigitsValidator(parent) {}

bool TEvCheckCNPJ::IsValid(const QString &text) const { return controls::isValidCnpj(text); }
