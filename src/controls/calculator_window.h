#pragma once

#include "calculator.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QToolButton;

namespace controls {

/// What the number editor offers its calculator.
class CalculatorOwner {
public:
    virtual ~CalculatorOwner() = default;
    virtual QWidget *calculatorOwnerWidget() = 0;
    /// The calculator closes when it loses activation.
    virtual bool autoHideCalculator() const = 0;
    /// "&OK": focus the editor, start editing and, when that succeeds, put
    /// in the number the display shows ("1E-7" included); then select all.
    virtual void takeCalculatorText(const QString &text) = 0;
};

} // namespace controls

/// The number editor's calculator: tool window "Calculadora" on top, 123 x
/// 166, with a display and the buttons CE, C, sign change, percent, the
/// digits, the separator, the four operators, "=", "&OK" and "&Cancelar";
/// typed keys work as the buttons (see controls::Calculator; O is "&OK"),
/// Esc closes it as "&Cancelar" does. One is created for the program and
/// reused; it belongs to the window of the editor it serves, so a modal
/// window leaves it usable, and it closes when that editor is hidden,
/// disabled or made read-only.
class TFrmDBNumEdCalc : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDBNumEdCalc(QWidget *parent = nullptr);
    static TFrmDBNumEdCalc *shared();

    void setOwnerEditor(controls::CalculatorOwner *owner);
    /// Opens for `owner` beside its editor, started with `value`, and takes
    /// the keyboard.
    void showFor(controls::CalculatorOwner *owner, double value);
    /// Reset; the accumulator and the display take the editor's value.
    void start(double value);
    controls::Calculator &calculator() { return m_calc; }
    QString displayText() const;
    /// Feeds a key as if typed.
    void feed(QChar c);
    /// The "&OK" button.
    void ok();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    QToolButton *addButton(const QString &caption, int row, int column, std::function<void()> action,
                           int columnSpan = 1);

    void closeWithOwner(QEvent *event);

    controls::Calculator m_calc;
    QLabel *m_display;
    QPointer<QWidget> m_ownerWidget;
    controls::CalculatorOwner *m_owner = nullptr;
    QPoint m_dragOffset;
};
