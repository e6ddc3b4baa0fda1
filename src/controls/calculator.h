#pragma once

#include <QChar>
#include <QString>

namespace controls {

/// The arithmetic of the number editor's calculator, without a screen: an
/// accumulator, the entry being typed (at most 14 characters), a pending
/// operator and what the display shows ("E" after a division by zero or a
/// result of 1E15 or more).
class Calculator {
public:
    enum class Op { None, Add, Subtract, Multiply, Divide };

    explicit Calculator(QChar decimalSeparator = u',');

    /// A key as typed (or fed by a button): "," "." and the middle dot are
    /// the separator; Backspace (0x08), digits and a first separator go to the
    /// entry; + - / * operators; % percent; Enter (0x0d) or = the result;
    /// Esc (0x1b) "CE"; C/c "C"; T/t sign change. Returns false for O/o
    /// (the OK button, the window's business) and for keys it ignores.
    bool key(QChar c);

    void entryKey(QChar c);
    void operatorButton(Op op);
    void equals();
    void changeSign();
    void percent();
    /// "CE": accumulator 0, no entry, no operator; shows "0".
    void reset();
    /// "C": clears the entry; shows "0".
    void clearEntry();

    /// Starts from an editor's value: reset, accumulator and display take it.
    void start(double value);

    double accumulator() const { return m_accumulator; }
    QString entry() const { return m_entry; }
    Op pending() const { return m_pending; }
    QString display() const { return m_display; }
    bool isError() const { return m_display == QLatin1String("E"); }

private:
    double entryValue() const;
    void compute();
    void showResult();
    QString text(double value) const;

    QChar m_sep;
    double m_accumulator = 0;
    QString m_entry;
    Op m_pending = Op::None;
    bool m_entryChanged = false;
    QString m_display = QStringLiteral("0");
};

} // namespace controls
