/*
 * Paints small button images in code on transparent pixmaps. glyph picks the drawing by exact,
 * case-sensitive name and paints it afresh on every call, while glyphImageCount judges a strip by
 * its size alone.
 */
#include "glyphs.h"

#include <QPainter>

namespace controls {

namespace {
QPixmap calendar()
{
    QPixmap pm(13, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    // The outline reaches one pixel past the given width and height, so 12 x 10 covers columns 0
    // to 12 and rows 1 to 11, the pixmap's edge.
    p.drawRect(0, 1, 12, 10);
    p.fillRect(1, 2, 11, 2, QColor(176, 32, 32));
    p.setPen(QColor(64, 64, 64));
    for (int y = 5; y <= 9; y += 2)
        for (int x = 2; x <= 10; x += 2)
            p.drawPoint(x, y);
    p.drawPoint(3, 0);
    p.drawPoint(9, 0);
    return pm;
}

QPixmap calculator()
{
    QPixmap pm(12, 13);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(224, 224, 224));
    p.drawRect(1, 0, 10, 12);
    p.fillRect(3, 2, 7, 3, QColor(160, 200, 160));
    for (int y = 7; y <= 10; y += 3)
        for (int x = 3; x <= 9; x += 3)
            p.fillRect(x, y, 2, 2, QColor(64, 64, 64));
    return pm;
}

QPixmap dots()
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (int x = 1; x <= 9; x += 4)
        p.fillRect(x, 8, 2, 2, Qt::black);
    return pm;
}
} // namespace

QPixmap glyph(const QString &name)
{
    if (name == QLatin1String("DBDATEED_CALEN") || name == QLatin1String("DATEED_CALEN"))
        return calendar();
    if (name == QLatin1String("DBNUMED_CALC"))
        return calculator();
    if (name == QLatin1String("DOTS"))
        return dots();
    // An unknown name gives a null pixmap.
    return {};
}

int glyphImageCount(int width, int height)
{
    // The height is tested first because the modulo would otherwise divide by zero.
    if (height <= 0 || width % height != 0)
        return 1;
    const int n = width / height;
    // 32 x 16 gives 2; 80 x 16 would be 5 and counts as 1, as does a width of 0.
    return n >= 1 && n <= 4 ? n : 1;
}

} // namespace controls
