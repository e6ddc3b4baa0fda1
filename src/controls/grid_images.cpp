/*
 * Draws the grid's sort arrows and its check and radio marks, and keeps the results for the life
 * of the process. gridImage looks in the cache first and calls draw on a miss. The marks come from
 * the application's style and palette, so a QApplication must exist before the first call for one
 * of them.
 */
#include "grid_images.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace controls {

namespace {
QPixmap draw(GridImage image)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case GridImage::SortAscending:
    case GridImage::SortDescending: {
        const bool up = image == GridImage::SortAscending;
        QPolygonF triangle;
        // y grows downwards, so the ascending arrow has its base at 11 and its tip at 5.
        if (up)
            triangle << QPointF(4, 11) << QPointF(12, 11) << QPointF(8, 5);
        else
            triangle << QPointF(4, 5) << QPointF(12, 5) << QPointF(8, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(32, 32, 32));
        p.drawPolygon(triangle);
        break;
    }
    // Takes the four check and radio images; a new enum value without its own case would be drawn
    // as an empty check box.
    default: {
        QStyleOptionButton option;
        option.rect = QRect(1, 1, 13, 13);
        option.palette = QApplication::palette();
        option.state = QStyle::State_Enabled;
        const bool on = image == GridImage::CheckedBox || image == GridImage::RadioOn;
        option.state |= on ? QStyle::State_On : QStyle::State_Off;
        const bool radio = image == GridImage::RadioOn || image == GridImage::RadioOff;
        QApplication::style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                                             &option, &p);
        break;
    }
    }
    return pm;
}
} // namespace

QPixmap gridImage(GridImage image)
{
    // Entries are not renewed, so a style or palette change after the first use does not show in
    // images already drawn.
    static QHash<int, QPixmap> cache;
    auto it = cache.find(int(image));
    if (it == cache.end())
        it = cache.insert(int(image), draw(image));
    return *it;
}

} // namespace controls
