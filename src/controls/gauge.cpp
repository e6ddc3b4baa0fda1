/*
 * Paints a progress gauge as a row of boxes, a growing bar or a gradually revealed image,
 * optionally with the percentage on top. Setters check or clamp their value, store it and ask for
 * a repaint, and those that affect the geometry call adjustSize() first. The arithmetic is left to
 * gauge_rules, which gets the current fields each time, so no derived size is stored. In auto-size
 * mode the box width comes from the present inner width and then sets the widget's width, so the
 * two depend on each other.
 */
#include "gauge.h"

#include <QPainter>

using namespace controls;

TEvGauge::TEvGauge(QWidget *parent) : QWidget(parent)
{
    m_color = palette().color(QPalette::Button);
    QPalette pal = palette();
    // WindowText is the colour paintEvent uses for the percentage.
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    // A starting size is needed before adjustSize(), since the box width is worked out from the
    // current width.
    resize(200, 18);
    adjustSize();
}

gauge_rules::Bevel TEvGauge::bevel() const
{
    switch (m_bevel) {
    case bvNone: return gauge_rules::Bevel::None;
    case bvRaised: return gauge_rules::Bevel::Raised;
    default: return gauge_rules::Bevel::Lowered;
    }
}

int TEvGauge::borderWidth() const { return gauge_rules::borderWidth(bevel(), m_border == bsSingle, m_margin); }

QRect TEvGauge::innerRect() const
{
    const int b = borderWidth();
    // With a border of 3, a 200 by 18 widget leaves 194 by 12 for the gauge.
    return rect().adjusted(b, b, -b, -b);
}

int TEvGauge::boxWidth() const { return gauge_rules::boxWidth(innerRect().width(), m_boxNumber, m_boxSpace); }
double TEvGauge::fraction() const { return gauge_rules::fraction(m_progress, m_min, m_max); }
int TEvGauge::boxesShown() const { return gauge_rules::boxesDone(fraction(), m_boxNumber); }
QString TEvGauge::percentText() const { return QString::number(gauge_rules::percent(fraction())) + u'%'; }

void TEvGauge::setGaugeStyle(GaugeStyle style) { m_style = style; adjustSize(); update(); }

void TEvGauge::setMinValue(int v)
{
    // Rejecting a minimum at or above the maximum keeps the range from ever being empty;
    // setMaxValue guards the other side.
    if (v == m_min || v >= m_max)
        return;
    m_min = v;
    m_progress = gauge_rules::clampProgress(m_progress, m_min, m_max);
    update();
}

void TEvGauge::setMaxValue(int v)
{
    if (v == m_max || v <= m_min)
        return;
    m_max = v;
    m_progress = gauge_rules::clampProgress(m_progress, m_min, m_max);
    update();
}

void TEvGauge::setProgress(int v)
{
    const int clamped = gauge_rules::clampProgress(v, m_min, m_max);
    // Compared after clamping, so repeated values beyond the end cost no repaint.
    if (clamped == m_progress)
        return;
    m_progress = clamped;
    // Paints at once instead of queuing, so progress shows even while a long loop keeps the event
    // loop waiting.
    repaint();
}

void TEvGauge::setBoxNumber(int n)
{
    if (n < 2 || n > 100)
        return;
    m_boxNumber = n;
    // With a fixed width the count has to give way: the box width for n is found first, then how
    // many such boxes fit. The stored number can therefore differ from n, which stays only if the
    // fitted one falls outside 2 to 100.
    if (!m_autoSize) {
        const int inner = innerRect().width();
        const int fitted = gauge_rules::boxNumberForWidth(inner, gauge_rules::boxWidth(inner, n, m_boxSpace), m_boxSpace);
        if (fitted >= 2 && fitted <= 100)
            m_boxNumber = fitted;
    }
    adjustSize();
    update();
}

void TEvGauge::setBoxSpace(int n)
{
    if (n < 1 || n > 10)
        return;
    m_boxSpace = n;
    adjustSize();
    update();
}

void TEvGauge::setBoxColor(const QColor &c) { m_boxColor = c; update(); }

void TEvGauge::setMargin(int n)
{
    if (n < 0 || n > 9)
        return;
    m_margin = n;
    adjustSize();
    update();
}

void TEvGauge::setBevelStyle(BevelStyle b) { m_bevel = b; adjustSize(); update(); }
void TEvGauge::setBorderStyle(BorderStyle b) { m_border = b; adjustSize(); update(); }
void TEvGauge::setAutoSize(bool on) { m_autoSize = on; adjustSize(); update(); }
void TEvGauge::setImage(const QPixmap &image) { m_image = image; adjustSize(); update(); }
void TEvGauge::setShowPercent(bool on) { m_showPercent = on; update(); }
void TEvGauge::setColor(const QColor &c) { m_color = c; update(); }

void TEvGauge::Add(int value)
{
    m_progress = gauge_rules::clampProgress(m_progress + value, m_min, m_max);
    repaint();
}

void TEvGauge::Initialize(int minValue, int maxValue)
{
    // The minimum is set twice because each setter rejects a value that crosses the other bound.
    // Going from 0..100 to 200..300, the first call is refused, the maximum becomes 300 and the
    // last call succeeds. Going from 200..300 to 0..100, the first call is what lets the maximum
    // drop to 100.
    setMinValue(minValue);
    setMaxValue(maxValue);
    setMinValue(minValue);
    // Clamped because the new range need not contain 0.
    m_progress = gauge_rules::clampProgress(0, m_min, m_max);
    repaint();
}

QSize TEvGauge::sizeHint() const
{
    if (m_autoSize && m_style == gsBoxes)
        return {gauge_rules::autoWidth(boxWidth(), m_boxNumber, borderWidth(), m_boxSpace), height()};
    // The border counts on both sides: a 100 by 20 image with a border of 3 asks for 106 by 26.
    if (m_autoSize && m_style == gsImage && !m_image.isNull())
        return m_image.size() + QSize(2 * borderWidth(), 2 * borderWidth());
    return size();
}

void TEvGauge::adjustSize()
{
    // A self-sizing gauge keeps its size in layouts too.
    const bool fixed = m_autoSize && (m_style == gsBoxes || (m_style == gsImage && !m_image.isNull()));
    setSizePolicy(fixed ? QSizePolicy::Fixed : QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (!m_autoSize || m_adjusting)
        return;
    // The resize below can come straight back through resizeEvent; the flag makes that inner call
    // stop after setting the size policy.
    m_adjusting = true;
    if (m_style == gsBoxes || (m_style == gsImage && !m_image.isNull())) {
        const QSize s = sizeHint();
        if (s != size())
            resize(s);
        updateGeometry();
    }
    m_adjusting = false;
}

void TEvGauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    adjustSize();
}

void TEvGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A one-pixel pen draws the right and bottom edges just past the rectangle's size, so it is
    // made one smaller to keep them inside the widget.
    QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_border == bsSingle) {
        p.setPen(Qt::black);
        p.drawRect(r);
        // Moves the bevel inside the border line.
        r.adjust(1, 1, -1, -1);
    }
    if (m_bevel != bvNone) {
        const QColor shadow = palette().color(QPalette::Dark);
        const QColor light = palette().color(QPalette::Light);
        // Light is taken to fall from the top left, so a lowered gauge is dark there and a raised
        // one bright.
        const QColor topLeft = m_bevel == bvLowered ? shadow : light;
        const QColor bottomRight = m_bevel == bvLowered ? light : shadow;
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        // Drawn second, so the bottom-left and top-right corners shared by both pairs take this
        // colour.
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    const QRect inner = innerRect();
    // Borders that use up the whole widget end the painting here, percentage included.
    if (!inner.isValid())
        return;
    // Inside the inner area, in its own coordinates.
    p.save();
    p.translate(inner.topLeft());
    // Boxes that together are wider than the inner area are cut off here instead of running over
    // the border.
    p.setClipRect(QRect(QPoint(0, 0), inner.size()));
    p.fillRect(QRect(QPoint(0, 0), inner.size()), m_color);
    const double f = fraction();
    switch (m_style) {
    case gsBoxes: {
        const int bw = boxWidth();
        const int n = boxesShown();
        // The step is box plus gap: with boxes of 10 and a gap of 2, the fourth starts at 36.
        for (int i = 0; i < n; ++i)
            p.fillRect(i * (bw + m_boxSpace), 0, bw, inner.height(), m_boxColor);
        break;
    }
    case gsBar:
        p.fillRect(0, 0, gauge_rules::doneLength(f, inner.width()), inner.height(), m_boxColor);
        break;
    case gsImage:
        if (!m_image.isNull()) {
            // Source and target are cut by the same fraction, so the image is uncovered from the
            // left, not squeezed. At half, 200 pixels of a 400-pixel image fill 100 of a 200-pixel
            // area.
            const QRect source(0, 0, gauge_rules::doneLength(f, m_image.width()), m_image.height());
            const QRect target(0, 0, gauge_rules::doneLength(f, inner.width()), inner.height());
            p.drawPixmap(target, m_image, source);
        }
        break;
    }
    // Drops the shift and the clipping, so the text is centred on the whole widget.
    p.restore();
    if (m_showPercent) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, percentText());
    }
}
