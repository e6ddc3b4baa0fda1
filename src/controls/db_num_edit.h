#pragma once

#include "button_edit.h"
#include "calculator_window.h"
#include "field_data_link.h"

/// The data-aware number editor: one numeric field with a fixed number of
/// decimals; typing keeps the text a well-formed number (see
/// controls::number_rules::keyPress), "-" turns the sign, the separator
/// jumps to the decimals; thousands separators while unfocused; an optional
/// range checked on leaving (both limits 0: none); C or the button opens the
/// calculator. A null field shows 0.
///
///     auto *valor = new TEvDBNumEdit(form);
///     valor->setDataSource(model, "VALOR");
///     valor->setShowButton(true);
class TEvDBNumEdit : public controls::ButtonEdit, public controls::CalculatorOwner {
    Q_OBJECT
    Q_PROPERTY(bool ReadOnly READ dataReadOnly WRITE setDataReadOnly)
    Q_PROPERTY(int Decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(double MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(bool ShowSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(bool AutoHideCalculator READ autoHideCalculator WRITE setAutoHideCalculator)
    Q_PROPERTY(int MaxLength READ maxLengthValue WRITE setMaxLengthValue)
public:
    explicit TEvDBNumEdit(QWidget *parent = nullptr);

    controls::FieldDataLink *dataLink() const { return m_link; }
    void setDataSource(QAbstractItemModel *model, const QString &field);
    bool dataReadOnly() const { return m_link->readOnly(); }
    void setDataReadOnly(bool on) { m_link->setReadOnly(on); }

    int decimals() const { return m_decimals; }
    /// 0..255; 0 refuses the decimal separator. Shows the value again.
    void setDecimals(int decimals);
    double minValue() const { return m_minValue; }
    void setMinValue(double v) { m_minValue = v; }
    double maxValue() const { return m_maxValue; }
    void setMaxValue(double v) { m_maxValue = v; }
    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool on);
    bool autoHideCalculator() const override { return m_autoHideCalculator; }
    void setAutoHideCalculator(bool on) { m_autoHideCalculator = on; }
    /// 0 is no limit.
    int maxLengthValue() const { return m_maxLength; }
    void setMaxLengthValue(int length);

    /// The value of the current text.
    double GetValue() const;
    void ShowCalculator();
    /// Pastes the clipboard's text as a number (see number_rules::pasteText).
    void pasteNumber();

    QWidget *calculatorOwnerWidget() override { return this; }
    void takeCalculatorText(const QString &text) override;

signals:
    /// The value left the range and a handler is connected (OnOutOfRange).
    void outOfRange();
    /// The user left the editor with an accepted value (OnExit).
    void exited();
    /// A pasted text or a calculator result was refused, and why ("o valor
    /// \"…\" tem mais algarismos…"); unconnected, a message box says it.
    void valueRefused(const QString &why);

protected:
    std::optional<QString> unfocusedText() const override;
    bool buttonMayEnable() const override;
    void defaultAction() override { ShowCalculator(); }
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void dataChange();
    bool checkRange();
    bool updateData();
    /// Puts in a number that did not come from the keys (`source` as it
    /// came): as its value, rounded to the decimals, or refused with a word.
    void putValueText(const QString &source, const QString &text, const QString &why);
    /// Another character still fits between the text and the button.
    bool characterFits(QChar c) const;

    controls::FieldDataLink *m_link;
    int m_decimals = 2;
    double m_minValue = 0;
    double m_maxValue = 0;
    bool m_showSeparator = true;
    bool m_autoHideCalculator = true;
    int m_maxLength = 0;
    bool m_focused = false;
    bool m_settingText = false;
};
