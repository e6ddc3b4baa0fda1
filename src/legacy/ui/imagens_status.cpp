/*
 * Paints five small status icons in code, so no image files are needed. imagemStatus is the way
 * in: its first call draws the codes 0 to 4 through desenhar and keeps the icons for later calls.
 * The round ones share circulo, which paints the disc and then lets a callback add the white mark.
 */
#include "imagens_status.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <functional>

namespace legacy {
namespace {

constexpr int kLado = 16;

// The 1.5 inset leaves room for the outline: the disc spans 1.5 to 14.5 of the 16 pixels, so its
// smoothed edge is not cut off. The mark is drawn last, over the disc, with a white round-capped
// pen already set.
QPixmap circulo(const QColor &fundo, const std::function<void(QPainter &)> &marca)
{
    QPixmap p(kLado, kLado);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(fundo.darker(140), 1));
    g.setBrush(fundo);
    g.drawEllipse(QRectF(1.5, 1.5, kLado - 3, kLado - 3));
    g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    marca(g);
    return p;
}

QPixmap desenhar(int status)
{
    switch (status) {
    case 0: // wrong data: a red cross
        return circulo(QColor(200, 30, 30), [](QPainter &g) {
            g.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            g.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        });
    case 1: // written: a green tick
        return circulo(QColor(40, 150, 60), [](QPainter &g) {
            g.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5.5)}));
        });
    case 2: // being filled: a blue clock
        return circulo(QColor(40, 110, 200), [](QPainter &g) {
            g.drawPolyline(QPolygonF({QPointF(8, 4.5), QPointF(8, 8), QPointF(11, 9.5)}));
        });
    case 3: // nothing to write: a grey dash
        return circulo(QColor(140, 140, 140), [](QPainter &g) { g.drawLine(QPointF(5, 8), QPointF(11, 8)); });
    case 4: { // warning: an amber triangle with "!"
        QPixmap p(kLado, kLado);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        const QColor ambar(235, 160, 20);
        g.setPen(QPen(ambar.darker(140), 1));
        g.setBrush(ambar);
        g.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 14), QPointF(1.5, 14)}));
        g.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(QPointF(8, 6), QPointF(8, 9.5));
        g.drawPoint(QPointF(8, 12));
        return p;
    }
    default:
        return {};
    }
}

} // namespace

QIcon imagemStatus(int status)
{
    // Built on the first call and not at program start, because a QPixmap needs the GUI
    // application to exist.
    static const std::array<QIcon, 5> imagens = [] {
        std::array<QIcon, 5> a;
        for (int i = 0; i < 5; ++i)
            a[size_t(i)] = QIcon(desenhar(i));
        return a;
    }();
    // The range test must come before the index: -1 turned into size_t would be a huge position.
    return status >= 0 && status < 5 ? imagens[size_t(status)] : QIcon();
}

} // namespace legacy
