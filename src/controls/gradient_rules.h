#pragma once

#include <QColor>
#include <QList>

/// The gradient's palette and lines.
namespace controls::gradient_rules {

/// 255 colours from begin to end: each of red, green and blue moves by
/// i x (end - begin) / 255, rounded.
QList<QColor> palette(const QColor &begin, const QColor &end);
/// Palette index of line p (0..extent): 253 / extent x p + 1, rounded.
int lineIndex(int p, int extent);

} // namespace controls::gradient_rules
