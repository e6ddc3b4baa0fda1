/*
 * Stateless arithmetic behind the gauge's drawing, worked out from plain numbers. fraction gives
 * the part done, and boxesDone, doneLength and percent scale it and pass it through roundHalfEven,
 * so that all three round alike.
 */
#include "gauge_rules.h"

#include <algorithm>
#include <cmath>

namespace controls::gauge_rules {

int roundHalfEven(double value)
{
    const double r = std::round(value);
    // std::round takes halves away from zero; the platform takes them to even.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return int(2.0 * std::round(value / 2.0));
    return int(r);
}

int borderWidth(Bevel bevel, bool singleBorder, int margin)
{
    return (bevel != Bevel::None ? 1 : 0) + (singleBorder ? 1 : 0) + margin;
}

int boxWidth(int innerWidth, int boxNumber, int boxSpace)
{
    if (boxNumber <= 0)
        return 0;
    const int room = innerWidth - boxSpace * (boxNumber - 1);
    // An inner width of 196 with 20 boxes 1 apart leaves 177 for the boxes; 8.85 becomes 9.
    return int(std::ceil(double(room) / boxNumber));
}

double fraction(int progress, int minValue, int maxValue)
{
    if (maxValue <= minValue)
        return 0;
    return double(progress - minValue) / double(maxValue - minValue);
}

int boxesDone(double f, int boxNumber) { return roundHalfEven(f * boxNumber); }
int doneLength(double f, int length) { return roundHalfEven(f * length); }
int percent(double f) { return roundHalfEven(f * 100); }

int autoWidth(int boxWidth, int boxNumber, int borderWidth, int boxSpace)
{
    return boxWidth * boxNumber + 2 * borderWidth + boxSpace * (boxNumber - 1);
}

int boxNumberForWidth(int innerWidth, int boxWidth, int boxSpace)
{
    if (boxWidth + boxSpace <= 0)
        return 0;
    return int(std::ceil(double(innerWidth) / double(boxWidth + boxSpace)));
}

// std::clamp needs minValue <= maxValue; with the limits swapped its behaviour is undefined.
int clampProgress(int progress, int minValue, int maxValue) { return std::clamp(progress, minValue, maxValue); }

} // namespace controls::gauge_rules
