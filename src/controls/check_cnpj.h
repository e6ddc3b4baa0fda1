#pragma once

#include "check_validator.h"

/// Checks an organisation's CNPJ (14 digits) by its check digits; see
/// controls::isValidCnpj. The data module's `CheckCNPJ` is one of these.
class TEvCheckCNPJ : public controls::CheckDigitsValidator {
    Q_OBJECT
    Q_PROPERTY(QString CNPJ READ cnpj WRITE setCnpj)
public:
    explicit TEvCheckCNPJ(QObject *parent = nullptr);

    bool IsValid(const QString &text) const override;
    QString cnpj() const { return held(); }
    /// Holds a number and recomputes Valid when it differs.
    void setCnpj(const QString &number) { hold(number); }
};
