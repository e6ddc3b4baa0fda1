#pragma once

#include <QByteArray>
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
    /// Export form and check of one value together: `mensagem` gets what
    /// Validar gives. A value without blanks at its ends, as the column
    /// readers give them, is normalised once for both.
    QString ExportarEValidar(const QString &valor, const QString &campo, QString &mensagem) const;
    /// Whether a stored text already is its own normal form (digits only for
    /// a number; upper-case letters, digits and inner blanks within the
    /// maximum for a text), so that its export form is the text itself,
    /// quoted for a text. False only means "ask Exportar".
    bool JaNormal(QStringView valor) const;
    /// Appends to `destino` the export form, as UTF-8, of a value that is
    /// already normal but for letters a to z and blanks at its end (a CHAR
    /// column's padding), and whose check passes: then no text is built for
    /// it. False, with nothing appended, means ask ExportarEValidar.
    bool ExportarDireto(QStringView valor, QByteArray &destino) const;
    /// The same into room for at least valor.size() + 2 bytes at `destino`:
    /// the end of what it wrote, or nullptr when it declines.
    char *ExportarDireto(QStringView valor, char *destino) const;

private:
    QString normalised(const QString &valor) const;
    QString exportarNormal(QString normal) const;
    QString validarNormal(const QString &normal, const QString &campo) const;

    QString m_valText;
    TTipoValidacao m_tipo = TTipoValidacao::tvCaracter;
    int m_minLen = 0;
    int m_maxLen = 0;
};

} // namespace engine
