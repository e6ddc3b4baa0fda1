/*
 * Paints a widget line by line from a palette worked out in advance. The colour setters rebuild
 * the palette and schedule a repaint; the direction setter just repaints, since direction changes
 * where a line lands and not its colour. lineColour answers for a position what paintEvent draws
 * there, so the two must keep the same mirroring.
 */
#include "gradient.h"

#include "gradient_rules.h"

#include <QPainter>

using namespace controls;

TEvGradient::TEvGradient(QWidget *parent) : QWidget(parent)
{
    resize(100, 100);
    // Without this first palette every lookup would fall back to the end colour until a colour is
    // set.
    m_palette = gradient_rules::palette(m_begin, m_end);
}

void TEvGradient::setBeginColor(const QColor &c)
{
    m_begin = c;
    m_palette = gradient_rules::palette(m_begin, m_end);
    update();
}

void TEvGradient::setEndColor(const QColor &c)
{
    m_end = c;
    m_palette = gradient_rules::palette(m_begin, m_end);
    update();
}

void TEvGradient::setDirection(Direction d)
{
    m_direction = d;
    update();
}

QColor TEvGradient::lineColour(int p) const
{
    const bool vertical = m_direction == fdTopToBottom || m_direction == fdBottomToTop;
    const int extent = vertical ? height() : width();
    const bool mirrored = m_direction == fdBottomToTop || m_direction == fdRightToLeft;
    const int at = mirrored ? extent - p : p;
    return m_palette.value(gradient_rules::lineIndex(at, extent), m_end);
}

void TEvGradient::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool vertical = m_direction == fdTopToBottom || m_direction == fdBottomToTop;
    const int extent = vertical ? height() : width();
    const bool mirrored = m_direction == fdBottomToTop || m_direction == fdRightToLeft;
    for (int i = 0; i <= extent; ++i) {
        p.setPen(m_palette.value(gradient_rules::lineIndex(i, extent), m_end));
        const int at = mirrored ? extent - i : i;
        if (vertical)
            p.drawLine(0, at, width(), at);
        else
            p.drawLine(at, 0, at, height());
    }
}
