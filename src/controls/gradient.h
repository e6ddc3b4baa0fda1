#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

/// A panel painted with a two-colour linear gradient that holds other
/// controls (default 100 x 100, blue to black, top to bottom).
class TEvGradient : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor BeginColor READ beginColor WRITE setBeginColor)
    Q_PROPERTY(QColor EndColor READ endColor WRITE setEndColor)
    Q_PROPERTY(Direction Direction READ direction WRITE setDirection)
public:
    enum Direction { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };
    Q_ENUM(Direction)

    explicit TEvGradient(QWidget *parent = nullptr);

    QColor beginColor() const { return m_begin; }
    void setBeginColor(const QColor &c);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &c);
    Direction direction() const { return m_direction; }
    void setDirection(Direction d);

    /// The colour of line p (pixel row or column, mirrored for the
    /// bottom-to-top and right-to-left directions) as painted.
    QColor lineColour(int p) const;

    QSize sizeHint() const override { return {100, 100}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_begin{0, 0, 255};
    QColor m_end{0, 0, 0};
    Direction m_direction = fdTopToBottom;
    QList<QColor> m_palette;
};
