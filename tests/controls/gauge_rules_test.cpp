// Gauge geometry, gradient palette, pop-up placement and glyph strips.
#include "gauge_rules.h"
#include "glyphs.h"
#include "gradient_rules.h"
#include "popup_position.h"

#include <gtest/gtest.h>

#include <ostream>

namespace gr = controls::gauge_rules;

namespace {

// The first four numbers are the input and the last two the expected results. The raw progress may
// lie outside the range, since the test clamps it first.
struct BoxesCase {
    int progress, minValue, maxValue, boxNumber;
    int boxes;
    int percent;
};

void PrintTo(const BoxesCase &c, std::ostream *os) { *os << c.progress << " of " << c.minValue << ".." << c.maxValue; }

class ControlsGaugeBoxes : public ::testing::TestWithParam<BoxesCase> {};

TEST_P(ControlsGaugeBoxes, BoxesAndPercent)
{
    const BoxesCase &c = GetParam();
    // Same chain for both results: clamp, turn into a fraction of the range, then round. Without
    // the clamp, 150 of 0..100 would give 1.5 and more boxes than the gauge has.
    const double f = gr::fraction(gr::clampProgress(c.progress, c.minValue, c.maxValue), c.minValue, c.maxValue);
    EXPECT_EQ(gr::boxesDone(f, c.boxNumber), c.boxes);
    EXPECT_EQ(gr::percent(f), c.percent);
}

// 47 of 100 with 20 boxes is 9.4, so 9 boxes. 125 of 1000 gives 2.5 boxes and 12.5 percent, which
// become 2 and 12; 375 gives 7.5 and 37.5, which become 8 and 38. These two rows fail if halves
// are simply rounded up. 100 in 50..150 is half the range, so 10 boxes.
INSTANTIATE_TEST_SUITE_P(Table, ControlsGaugeBoxes,
                         ::testing::Values(BoxesCase{47, 0, 100, 20, 9, 47}, BoxesCase{150, 0, 100, 20, 20, 100},
                                           BoxesCase{-5, 0, 100, 20, 0, 0}, BoxesCase{100, 50, 150, 20, 10, 50},
                                           BoxesCase{125, 0, 1000, 20, 2, 12}, BoxesCase{375, 0, 1000, 20, 8, 38},
                                           BoxesCase{1, 0, 1, 10, 10, 100}));

TEST(ControlsGaugeRules, Geometry)
{
    using B = gr::Bevel;
    // A bevel takes 2 pixels and no bevel takes 1. The last argument is added when the flag is
    // true, as in 1 + 9 = 10, and is ignored when it is false.
    EXPECT_EQ(gr::borderWidth(B::Lowered, false, 1), 2);
    EXPECT_EQ(gr::borderWidth(B::None, false, 1), 1);
    EXPECT_EQ(gr::borderWidth(B::Raised, true, 0), 2);
    EXPECT_EQ(gr::borderWidth(B::None, true, 9), 10);
    // Default gauge: 200 wide, lowered bevel, margin 1: inner 196, boxes of 9.
    EXPECT_EQ(gr::boxWidth(196, 20, 1), 9);
    // 20 boxes of 9 and 19 gaps of 1 make 199, and 2 pixels on either side make 203.
    EXPECT_EQ(gr::autoWidth(9, 20, 2, 1), 203);
    // Two gaps of 2 leave 96 pixels for three boxes, 32 to a box.
    EXPECT_EQ(gr::boxWidth(100, 3, 2), 32);
    EXPECT_EQ(gr::boxNumberForWidth(196, 9, 1), 20);
    EXPECT_EQ(gr::boxNumberForWidth(100, 9, 1), 10);
}

TEST(ControlsGaugeRules, RoundingTakesHalvesToEven)
{
    // 2.5 and 3.5 lie exactly between two whole numbers and go to the even one, so one falls and
    // the other rises. Anything else goes to the nearest.
    EXPECT_EQ(gr::roundHalfEven(2.5), 2);
    EXPECT_EQ(gr::roundHalfEven(3.5), 4);
    EXPECT_EQ(gr::roundHalfEven(-2.5), -2);
    EXPECT_EQ(gr::roundHalfEven(9.4), 9);
    EXPECT_EQ(gr::roundHalfEven(9.6), 10);
}

TEST(ControlsGradientRules, PaletteAndLines)
{
    const QList<QColor> pal = controls::gradient_rules::palette(QColor(0, 0, 255), QColor(0, 0, 0));
    ASSERT_EQ(pal.size(), 255);
    EXPECT_EQ(pal.first(), QColor(0, 0, 255));
    // Blue falls by one per entry, 255 - 254 = 1, so the last entry stops one step short of the
    // end colour.
    EXPECT_EQ(pal.at(254), QColor(0, 0, 1));
    EXPECT_EQ(pal.at(128), QColor(0, 0, 127));
    EXPECT_EQ(controls::gradient_rules::lineIndex(0, 100), 1);
    // A quarter of the height lands at about a quarter of the 255 entries, 63.75 taken as 64. The
    // bottom line must give 254, the last valid index, and the top line gives 1, not 0.
    EXPECT_EQ(controls::gradient_rules::lineIndex(25, 100), 64);
    EXPECT_EQ(controls::gradient_rules::lineIndex(100, 100), 254);
}

TEST(ControlsPopupPosition, BelowOrAboveLeftOrRightAligned)
{
    const QSize desk(1024, 768);
    const QSize popup(179, 131);
    const QSize need(179, 131);
    // The pop-up goes 2 pixels left of the field and 3 above its lower edge, 100 + 21 - 3 = 118.
    // At x 900 it would end at 1079, past the 1024 of the desk, so it aligns to the right edge. At
    // y 700 it would end near 850, past 768, so it goes above.
    EXPECT_EQ(controls::popupPosition({100, 100}, {120, 21}, popup, desk, need), QPoint(98, 118));
    EXPECT_EQ(controls::popupPosition({900, 100}, {120, 21}, popup, desk, need), QPoint(900 + 120 - 179 - 2, 118));
    EXPECT_EQ(controls::popupPosition({100, 700}, {120, 21}, popup, desk, need), QPoint(98, 700 - 131 - 2));
}

TEST(ControlsGlyphs, ImageCount)
{
    EXPECT_EQ(controls::glyphImageCount(48, 16), 3);
    EXPECT_EQ(controls::glyphImageCount(64, 16), 4);
    // The strip must divide evenly into squares and hold at most four of them. 80 by 16 would be
    // five and 20 by 16 is uneven, so both count as a single image.
    EXPECT_EQ(controls::glyphImageCount(80, 16), 1);
    EXPECT_EQ(controls::glyphImageCount(20, 16), 1);
    EXPECT_EQ(controls::glyphImageCount(16, 16), 1);
    EXPECT_FALSE(controls::glyph(QStringLiteral("DOTS")).isNull());
}

} // namespace
