#pragma once

#include <QLineEdit>

/// A data edit with an input mask (CPF, CNPJ, phone): its value is the text
/// with the mask's literals and every position kept (an unfilled one as a
/// blank, or as the declared character), or empty when no digit or letter
/// was typed, so an untouched document stays NULL instead of holding the
/// bare punctuation. A value is never stored without its blank positions.
class EditMascara : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE setValor USER true)
public:
    explicit EditMascara(const QString &mask, QWidget *parent = nullptr);

    QString valor() const;
    void setValor(const QString &valor);
    /// Unfilled positions are given (and read back from) this character.
    void setBrancoGravado(QChar branco) { m_branco = branco; }
    /// Something was typed but not every position the mask requires: such a
    /// value is refused (a partial code with its own blank character is whole).
    bool incompleto() const;

private:
    QChar m_branco{};
};
