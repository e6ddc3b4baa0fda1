#pragma once

#include "check_validator.h"

/// Checks an individual's CPF (11 digits) by its check digits; see
/// controls::isValidCpf. The data module's `CheckCPF` is one of these.
class TEvCheckCPF : public controls::CheckDigitsValidator {
    Q_OBJECT
    Q_PROPERTY(QString CPF READ cpf WRITE setCpf)
public:
    explicit TEvCheckCPF(QObject *parent = nullptr);

    bool IsValid(const QString &text) const override;
    QString cpf() const { return held(); }
    /// Holds a number and recomputes Valid when it differs.
    void setCpf(const QString &number) { hold(number); }
};
