/*
 * Plugs the CPF digit test into the shared validator base.
 */
#include "check_cpf.h"

#include "check_digits.h"

TEvCheckCPF::TEvCheckCPF(QObject *parent) : CheckDigitsValidator(parent) {}

bool TEvCheckCPF::IsValid(const QString &text) const { return controls::isValidCpf(text); }
