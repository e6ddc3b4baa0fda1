#pragma once

#include <QLineEdit>
#include <QPixmap>

#include <optional>

namespace controls {

class RingButton;

/// The frame the program's editors share: a line edit with an optional small
/// button at its right end (square, as tall as the inside of the edit; the
/// text ends 2 pixels left of it), a one-pixel caret, the first click into an
/// unfocused editor selecting all, and its own painting of the text while
/// unfocused when a subclass supplies one.
class ButtonEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(bool ShowButton READ showButton WRITE setShowButton)
    Q_PROPERTY(bool EnabledBtn READ enabledBtn WRITE setEnabledBtn)
    Q_PROPERTY(QString HintBtn READ hintBtn WRITE setHintBtn)
    Q_PROPERTY(QPixmap Glyph READ glyph WRITE setGlyph)
public:
    /// Takes ownership of the button (none: an editor without one);
    /// defaultGlyph is the resource name restored by an empty glyph.
    ButtonEdit(RingButton *button, const QString &defaultGlyph, QWidget *parent = nullptr);

    bool showButton() const { return m_showButton; }
    void setShowButton(bool on);
    bool enabledBtn() const { return m_enabledBtn; }
    void setEnabledBtn(bool on);
    QString hintBtn() const;
    void setHintBtn(const QString &hint);
    QPixmap glyph() const;
    /// An empty pixmap restores the default image.
    void setGlyph(const QPixmap &glyph);
    RingButton *button() const { return m_button; }

    /// The button's square inside an edit's client area: the right end, as
    /// wide as the client is tall.
    static QRect buttonRect(QSize client);

signals:
    /// The button was clicked and a handler is connected (OnBtnClick).
    void btnClick();

protected:
    /// The button's action: btnClick() when connected, else defaultAction().
    void buttonClicked();
    virtual void defaultAction() {}
    /// Whether the button may be enabled now (EnabledBtn by default).
    virtual bool buttonMayEnable() const { return m_enabledBtn; }
    void refreshButton();
    /// A text to paint while unfocused instead of the edit's own text.
    virtual std::optional<QString> unfocusedText() const { return std::nullopt; }
    void setSelectAllOnFirstClick(bool on) { m_selectAllOnFirstClick = on; }

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void layoutButton();

    RingButton *m_button;
    QString m_defaultGlyph;
    bool m_showButton = false;
    bool m_enabledBtn = true;
    bool m_selectAllOnFirstClick = true;
    bool m_focusedByClick = false;
};

} // namespace controls
