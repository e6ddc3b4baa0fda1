/*
 * Computes the gradient's colour steps and maps a line to one of them, using the gauge's
 * half-to-even rounding for both.
 */
#include "gradient_rules.h"

#include "gauge_rules.h"

namespace controls::gradient_rules {

QList<QColor> palette(const QColor &begin, const QColor &end)
{
    QList<QColor> colours;
    colours.reserve(255);
    auto step = [](int from, int to, int i) { return from + gauge_rules::roundHalfEven(i * (to - from) / 255.0); };
    // Step 255 is not reached, so blue going from 255 to 0 ends at 1.
    for (int i = 0; i < 255; ++i)
        colours.append(QColor(step(begin.red(), end.red(), i), step(begin.green(), end.green(), i),
                              step(begin.blue(), end.blue(), i)));
    return colours;
}

int lineIndex(int p, int extent)
{
    if (extent <= 0)
        return 1;
    return gauge_rules::roundHalfEven(253.0 / extent * p + 1);
}

} // namespace controls::gradient_rules
