#pragma once

#include <QString>

namespace engine {

enum class TTipoValidacao { tvCaracter, tvNumerico, tvDecimal };

/// Kind and size of one SIM column, read from its attribute text
/// ("tipo:c;tam:3,3"), with the column's export form and its validation.
class TValidacao {
public:
    TValidacao() = default;
    explicit TValidacao(const QString &valText);

    const QString &ValText() const { return m_valText; }
    TTipoValidacao Tipo() const { return m_tipo; }
    int MinLen() const { return m_minLen; }
    int MaxLen() const { return m_maxLen; }

    /// The value as written in the SIM file.
    QString Exportar(const QString &valor) const;
    /// Empty when the value is acceptable, otherwise one "Erro - " or
    /// "Aviso - " message naming the column.
    QString Validar(const QString &valor, const QString &campo) const;

private:
    QString normalised(const QString &valor) const;

    QString m_valText;
    TTipoValidacao m_tipo = TTipoValidacao::tvCaracter;
    int m_minLen = 0;
    int m_maxLen = 0;
};

} // namespace engine
