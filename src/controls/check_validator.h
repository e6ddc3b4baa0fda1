#pragma once

#include <QPointer>
#include <QValidator>

#include <QLineEdit>

namespace controls {

/// What the CPF and CNPJ checkers share: a held number with its Valid flag,
/// and an associated edit checked when the user leaves it. Leaving with an
/// invalid number beeps (or emits error() when connected), selects the
/// edit's text and keeps the focus there; the edit's own leaving (its focus
/// out, hence editingFinished) happens only for a valid number.
///
/// As a QValidator it refuses stray characters while typing and accepts a
/// number only when its check digits are right.
class CheckDigitsValidator : public QValidator {
    Q_OBJECT
    Q_PROPERTY(bool Valid READ valid WRITE setValid)
public:
    using QValidator::QValidator;
    ~CheckDigitsValidator() override;

    /// The test on any text.
    virtual bool IsValid(const QString &text) const = 0;

    QLineEdit *associate() const { return m_associate; }
    void setAssociate(QLineEdit *edit);

    bool valid() const { return m_valid; }
    /// Recomputes Valid from the held number, whatever the value given.
    void setValid(bool);

    State validate(QString &input, int &pos) const override;
    /// A wrong check digit is for the user to correct: nothing to repair.
    void fixup(QString &input) const override;

signals:
    /// Leaving the associated edit with an invalid number (OnError).
    void error(QObject *sender);

protected:
    QString held() const { return m_held; }
    void hold(const QString &number);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLineEdit> m_associate;
    QString m_held;
    bool m_valid = false;
};

} // namespace controls
