#pragma once

#include "button_edit.h"

/// A one-line edit with a small "..." button at its right end: the user
/// types a value or presses the button (btnClick, OnBtnClick) to pick one.
/// Typed and pasted characters pass through keyPress (OnKeyPress), where the
/// window may replace or drop them; pasting drops line breaks. Enter and Esc
/// go to the window's default and cancel buttons.
///
///     auto *arquivo = new TEvEditBtn(form);
///     connect(arquivo, &TEvEditBtn::btnClick, form, [=] { ... QFileDialog ... });
class TEvEditBtn : public controls::ButtonEdit {
    Q_OBJECT
    Q_PROPERTY(bool AutoSelect READ autoSelect WRITE setAutoSelect)
public:
    explicit TEvEditBtn(QWidget *parent = nullptr);

    bool autoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }

    /// Pastes the clipboard's text through the key filter, line breaks dropped.
    void pasteFiltered();
    /// What the key filter lets through of a text (line breaks dropped).
    QString filterText(const QString &text);

signals:
    /// Every typed or pasted character; set *key to a null QChar to drop it
    /// or to another character to replace it.
    void keyPress(QChar *key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool m_autoSelect = true;
};
