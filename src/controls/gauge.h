#pragma once

#include "gauge_rules.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

/// A progress gauge drawn as boxes, a bar or a revealed image, with an
/// optional centred "n%" text. Default 200 x 18, button-face background,
/// navy boxes, white text. The wait window drives it with
/// Initialize/MaxValue and Progress/Add.
class TEvGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(GaugeStyle GaugeStyle READ gaugeStyle WRITE setGaugeStyle)
    Q_PROPERTY(int MinValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int MaxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int Progress READ progress WRITE setProgress)
    Q_PROPERTY(int BoxNumber READ boxNumber WRITE setBoxNumber)
    Q_PROPERTY(int BoxSpace READ boxSpace WRITE setBoxSpace)
    Q_PROPERTY(QColor BoxColor READ boxColor WRITE setBoxColor)
    Q_PROPERTY(int Margin READ margin WRITE setMargin)
    Q_PROPERTY(BevelStyle BevelStyle READ bevelStyle WRITE setBevelStyle)
    Q_PROPERTY(BorderStyle BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QPixmap Image READ image WRITE setImage)
    Q_PROPERTY(bool ShowPercent READ showPercent WRITE setShowPercent)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
public:
    enum GaugeStyle { gsBoxes, gsBar, gsImage };
    Q_ENUM(GaugeStyle)
    enum BevelStyle { bvLowered, bvNone, bvRaised };
    Q_ENUM(BevelStyle)
    enum BorderStyle { bsNone, bsSingle };
    Q_ENUM(BorderStyle)

    explicit TEvGauge(QWidget *parent = nullptr);

    GaugeStyle gaugeStyle() const { return m_style; }
    void setGaugeStyle(GaugeStyle style);
    int minValue() const { return m_min; }
    /// Taken only when it differs and is below MaxValue.
    void setMinValue(int v);
    int maxValue() const { return m_max; }
    /// Taken only when it differs and exceeds MinValue.
    void setMaxValue(int v);
    int progress() const { return m_progress; }
    /// Clamped to the range; repaints at once.
    void setProgress(int v);
    int boxNumber() const { return m_boxNumber; }
    /// 2..100; other values are ignored.
    void setBoxNumber(int n);
    int boxSpace() const { return m_boxSpace; }
    /// 1..10.
    void setBoxSpace(int n);
    QColor boxColor() const { return m_boxColor; }
    void setBoxColor(const QColor &c);
    int margin() const { return m_margin; }
    /// 0..9.
    void setMargin(int n);
    BevelStyle bevelStyle() const { return m_bevel; }
    void setBevelStyle(BevelStyle b);
    BorderStyle borderStyle() const { return m_border; }
    void setBorderStyle(BorderStyle b);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    QPixmap image() const { return m_image; }
    void setImage(const QPixmap &image);
    bool showPercent() const { return m_showPercent; }
    void setShowPercent(bool on);
    QColor color() const { return m_color; }
    void setColor(const QColor &c);

    /// Progress + value; repaints at once.
    void Add(int value);
    /// New range with Progress 0; repaints at once.
    void Initialize(int minValue, int maxValue);

    int borderWidth() const;
    QRect innerRect() const;
    int boxWidth() const;
    double fraction() const;
    /// Boxes shown now (boxes style).
    int boxesShown() const;
    /// The percentage text ("50%").
    QString percentText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void adjustSize();
    controls::gauge_rules::Bevel bevel() const;

    GaugeStyle m_style = gsBoxes;
    int m_min = 0;
    int m_max = 100;
    int m_progress = 20;
    int m_boxNumber = 20;
    int m_boxSpace = 1;
    QColor m_boxColor{0, 0, 128};
    int m_margin = 1;
    BevelStyle m_bevel = bvLowered;
    BorderStyle m_border = bsNone;
    bool m_autoSize = true;
    QPixmap m_image;
    bool m_showPercent = false;
    QColor m_color;
    bool m_adjusting = false;
};
