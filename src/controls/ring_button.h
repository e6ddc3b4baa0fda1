#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace controls {

/// The small flat button embedded in the editors: shows the first image of
/// its glyph strip (the second, when there is one, while disabled) and, while
/// up, two one-pixel 3D rings inside its rectangle (button face / window
/// frame, then highlight / shadow). It never takes the focus.
class RingButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit RingButton(QWidget *parent = nullptr);

    QPixmap glyph() const { return m_glyph; }
    void setGlyph(const QPixmap &glyph);
    int numGlyphs() const { return m_numGlyphs; }

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_glyph;
    int m_numGlyphs = 1;
};

} // namespace controls

/// Calendar button of the data-aware date editor.
class TEvBtnDBDateEdit : public controls::RingButton {
    Q_OBJECT
public:
    using RingButton::RingButton;
};

/// Calendar button of the plain date editor.
class TEvBtnDateEdit : public controls::RingButton {
    Q_OBJECT
public:
    using RingButton::RingButton;
};

/// Calculator button of the number editor.
class TEvBtnDBNumEdit : public controls::RingButton {
    Q_OBJECT
public:
    using RingButton::RingButton;
};

/// The dots button of the edit with button.
class TEvEditBtnBtn : public controls::RingButton {
    Q_OBJECT
public:
    using RingButton::RingButton;
};
