#pragma once

#include "calculator_window.h"

#include <QLineEdit>
#include <QVariant>

#include <optional>

/// A data edit for an amount of money: shows "#,0.00" in the Brazilian form
/// ("1.234,50") and, while it has the focus, the same without the thousands
/// separator so it is easy to retype. Reads "1.234,50", "1234,5" and
/// "1234.5"; an empty text is NULL (never 0). C opens the number editors'
/// calculator while the amount may be changed, and is refused otherwise.
class EditValor : public QLineEdit, public controls::CalculatorOwner {
    Q_OBJECT
    Q_PROPERTY(QVariant valor READ valor WRITE setValor USER true)
public:
    explicit EditValor(QWidget *parent = nullptr);

    /// The amount typed (a double), NULL when empty; a text that is no
    /// amount is returned as it is, so a check can name it.
    QVariant valor() const;
    void setValor(const QVariant &valor);
    /// The text a column check reads: the amount with "." as decimal
    /// separator, or what was typed when it is no amount.
    QString textoConferido() const;

    /// "1.234,50": the amount as the registration windows show it.
    static QString formatar(double valor);
    /// The amount of a typed text; empty when the text is none.
    static std::optional<double> ler(const QString &texto);

    QWidget *calculatorOwnerWidget() override { return this; }
    bool autoHideCalculator() const override { return true; }
    /// The calculator's result, rounded to cents.
    void takeCalculatorText(const QString &text) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void mostrar(bool comSeparador);
};
