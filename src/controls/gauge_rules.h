#pragma once

/// Geometry and arithmetic of the gauge. "Rounded" is the platform's
/// rounding: halves go to the even neighbour.
namespace controls::gauge_rules {

enum class Bevel { Lowered, None, Raised };

/// 1 for a bevel, + 1 for a single border, + the margin.
int borderWidth(Bevel bevel, bool singleBorder, int margin);
/// (inner width - space x (boxes - 1)) / boxes, rounded up.
int boxWidth(int innerWidth, int boxNumber, int boxSpace);
/// (progress - min) / (max - min).
double fraction(int progress, int minValue, int maxValue);
/// fraction x boxes, rounded.
int boxesDone(double fraction, int boxNumber);
/// fraction x length, rounded (bar and image widths).
int doneLength(double fraction, int length);
/// fraction x 100, rounded.
int percent(double fraction);
/// Width a boxes gauge takes with AutoSize.
int autoWidth(int boxWidth, int boxNumber, int borderWidth, int boxSpace);
/// The box number fitting a width without AutoSize: inner / (box + space),
/// rounded up.
int boxNumberForWidth(int innerWidth, int boxWidth, int boxSpace);
/// Progress kept within the range.
int clampProgress(int progress, int minValue, int maxValue);

/// The platform's rounding (half to even).
int roundHalfEven(double value);

} // namespace controls::gauge_rules
