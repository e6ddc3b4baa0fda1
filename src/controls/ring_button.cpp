/*
 * Paints a small button by hand from its palette and a strip of equally wide images. setGlyph()
 * stores the strip with its image count, and paintEvent() divides the width by that count to cut
 * out one image. The frames are drawn first, then the image is centred over them.
 */
#include "ring_button.h"

#include "glyphs.h"

#include <QPainter>

namespace controls {

namespace {
// A one-pixel frame: top and left in one colour, bottom and right in another.
void frame3d(QPainter &p, QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.left(), r.bottom(), r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.setPen(bottomRight);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    // The caller's rectangle shrinks by one pixel a side, so a second call draws its ring just
    // inside the first.
    r.adjust(1, 1, -1, -1);
}
} // namespace

RingButton::RingButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void RingButton::setGlyph(const QPixmap &glyph)
{
    m_glyph = glyph;
    m_numGlyphs = glyphImageCount(glyph.width(), glyph.height());
    update();
}

void RingButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    QRect r = rect();
    p.fillRect(r, pal.color(QPalette::Button));
    const bool down = isDown() || isChecked();
    if (down) {
        frame3d(p, r, pal.color(QPalette::Shadow), pal.color(QPalette::Light));
    } else {
        frame3d(p, r, pal.color(QPalette::Button), QColor(Qt::black));
        frame3d(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
    }
    if (m_glyph.isNull())
        return;
    const int w = m_glyph.width() / m_numGlyphs;
    // With two images in a strip 32 wide, w is 16 and a disabled button copies from x = 16.
    QPixmap image = m_glyph.copy(!isEnabled() && m_numGlyphs > 1 ? w : 0, 0, w, m_glyph.height());
    if (!isEnabled() && m_numGlyphs == 1) {
        QPainter g(&image);
        // SourceIn keeps the image's alpha and replaces its colour, leaving a silhouette in the
        // disabled text colour.
        g.setCompositionMode(QPainter::CompositionMode_SourceIn);
        g.fillRect(image.rect(), pal.color(QPalette::Disabled, QPalette::ButtonText));
    }
    QPoint at((width() - image.width()) / 2, (height() - image.height()) / 2);
    if (down)
        at += QPoint(1, 1);
    p.drawPixmap(at, image);
}

} // namespace controls
