#pragma once

#include <QLineEdit>

/// A data edit with an input mask (CPF, CNPJ): its value is the text with
/// the mask's literals, or empty when no digit or letter was typed, so an
/// untouched document stays NULL instead of holding the bare punctuation.
class EditMascara : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString valor READ valor WRITE setValor USER true)
public:
    explicit EditMascara(const QString &mask, QWidget *parent = nullptr);

    QString valor() const;
    void setValor(const QString &valor);
    /// Unfilled positions are given (and read back from) this character.
    void setBrancoGravado(QChar branco) { m_branco = branco; }

private:
    QChar m_branco{};
};
