// The gauge and the gradient as painted.
#include "controls_fixture.h"
#include "gauge.h"
#include "gradient.h"

#include <gtest/gtest.h>

namespace {

// Runs of the box colour along the middle row of the painted gauge.
int paintedBoxes(TEvGauge &g)
{
    // grab renders the gauge into a pixmap without showing a window, so these tests need none.
    const QImage shot = g.grab().toImage();
    const int y = shot.height() / 2;
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < shot.width(); ++x) {
        const bool box = QColor(shot.pixel(x, y)) == g.boxColor();
        // Adds one where a run starts, that is, where this pixel has the box colour and the one
        // before had not. Two boxes with no gap between them would count as one, so the count
        // relies on the gaps being painted.
        runs += box && !inside;
        inside = box;
    }
    return runs;
}

TEST(ControlsGauge, Defaults)
{
    TEvGauge g;
    EXPECT_EQ(g.gaugeStyle(), TEvGauge::gsBoxes);
    EXPECT_EQ(g.minValue(), 0);
    EXPECT_EQ(g.maxValue(), 100);
    EXPECT_EQ(g.progress(), 20);
    EXPECT_EQ(g.boxNumber(), 20);
    EXPECT_EQ(g.boxColor(), QColor(0, 0, 128));
    EXPECT_EQ(g.height(), 18);
    EXPECT_EQ(g.width(), 203);  // sized to 20 boxes of 9 pixels
}

TEST(ControlsGauge, ProgressIsClampedToTheRange)
{
    TEvGauge g;
    g.setProgress(150);
    EXPECT_EQ(g.progress(), 100);
    EXPECT_EQ(g.boxesShown(), 20);
    // Checked against the painted picture as well as the number, so a slip in the painting alone
    // is noticed too.
    EXPECT_EQ(paintedBoxes(g), 20);
    g.setProgress(-5);
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(paintedBoxes(g), 0);
}

TEST(ControlsGauge, HalfOfARangeThatDoesNotStartAtZero)
{
    TEvGauge g;
    g.setMaxValue(150);
    g.setMinValue(50);
    g.setProgress(100);
    // (100 - 50) / (150 - 50) is 0.5, and half of 20 boxes is 10. Dividing by the maximum alone
    // would give two thirds and 13 boxes.
    EXPECT_DOUBLE_EQ(g.fraction(), 0.5);
    EXPECT_EQ(paintedBoxes(g), 10);
    g.setShowPercent(true);
    EXPECT_EQ(g.percentText(), QStringLiteral("50%"));
}

TEST(ControlsGauge, RangeChangesThatWouldInvertItAreIgnored)
{
    TEvGauge g;
    // Equal limits are refused as well as crossed ones. The range would be empty, and the fraction
    // divides by its length.
    g.setMaxValue(0);
    EXPECT_EQ(g.maxValue(), 100);
    g.setMaxValue(-10);
    EXPECT_EQ(g.maxValue(), 100);
    g.setMinValue(100);
    EXPECT_EQ(g.minValue(), 0);
    // Counts of 1 and 101 are both turned down and the earlier 20 stays, with no clamping to the
    // nearest allowed count.
    g.setBoxNumber(1);
    EXPECT_EQ(g.boxNumber(), 20);
    g.setBoxNumber(101);
    EXPECT_EQ(g.boxNumber(), 20);
}

TEST(ControlsGauge, TwentyBoxesAt47PercentShowNine)
{
    TEvGauge g;
    g.setProgress(47);
    // 0.47 of 20 is 9.4, which rounds to 9.
    EXPECT_EQ(g.boxesShown(), 9);
    EXPECT_EQ(paintedBoxes(g), 9);
}

TEST(ControlsGauge, BarAsInTheWaitWindow)
{
    TEvGauge g;
    g.setGaugeStyle(TEvGauge::gsBar);
    g.setBevelStyle(TEvGauge::bvNone);
    // Automatic sizing has to be off before the resize, otherwise the gauge would choose its own
    // width from the boxes.
    g.setAutoSize(false);
    g.resize(283, 4);
    g.setBoxColor(QColor(128, 255, 0));
    g.setColor(QColor(64, 128, 128));
    // A range of 0..1 makes the single step of Add(1) fill the whole bar. The progress is put to 0
    // first, because the default of 20 would be clamped to 1 and the bar would start full.
    g.setMaxValue(1);
    g.setProgress(0);
    EXPECT_EQ(g.size(), QSize(283, 4));
    g.Add(1);
    EXPECT_EQ(g.progress(), 1);
    const QImage shot = g.grab().toImage();
    // One pixel near either end is enough to show that the bar runs the full width without gaps at
    // the edges.
    EXPECT_EQ(QColor(shot.pixel(2, 2)), QColor(128, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(280, 2)), QColor(128, 255, 0));
    g.Initialize(0, 10);
    EXPECT_EQ(g.progress(), 0);
    EXPECT_EQ(g.maxValue(), 10);
}

TEST(ControlsGauge, WithoutAutoSizeTheBoxNumberFollowsTheWidth)
{
    TEvGauge g;
    g.setAutoSize(false);
    // 2 pixels on either side go to the border and margin, which leaves 99. The number is set
    // again after each resize below, so the count is worked out for the new width.
    g.resize(103, 18);
    g.setBoxNumber(20);  // 99 inner pixels: boxes of 4 and gaps of 1 give 20
    EXPECT_EQ(g.boxNumber(), 20);
    // One pixel more gives fewer boxes. 19 gaps leave 81 pixels for 20 boxes, a little over 4 for
    // a box, so the width goes up to 5 and 17 of those fill the space.
    g.resize(104, 18);
    g.setBoxNumber(20);  // 100 inner pixels: boxes of 5 and gaps of 1 give 17
    EXPECT_EQ(g.boxNumber(), 17);
    g.resize(54, 18);
    g.setBoxNumber(20);  // 50 inner pixels fit 17 boxes of 2 (gaps of 1)
    EXPECT_EQ(g.boxNumber(), 17);
}

TEST(ControlsGradient, PaintsFromTheBeginToTheEndColour)
{
    TEvGradient g;
    g.resize(200, 40);
    g.setDirection(TEvGradient::fdLeftToRight);
    // Red runs from 0 to 96 while green hardly moves, so red is the channel that shows which way
    // the gradient goes.
    g.setBeginColor(QColor(0, 128, 128));
    g.setEndColor(QColor(96, 125, 139));
    const QImage shot = g.grab().toImage();
    // Painted from left to right, column x must have the colour that lineColour gives for x.
    EXPECT_EQ(QColor(shot.pixel(0, 20)), g.lineColour(0));
    EXPECT_EQ(QColor(shot.pixel(199, 20)), g.lineColour(199));
    EXPECT_LT(QColor(shot.pixel(0, 20)).red(), QColor(shot.pixel(199, 20)).red());

    g.setDirection(TEvGradient::fdRightToLeft);
    const QImage mirrored = g.grab().toImage();
    EXPECT_GT(QColor(mirrored.pixel(0, 20)).red(), QColor(mirrored.pixel(199, 20)).red());

    // The defaults need a gradient of their own, since the one above has had its size, colours and
    // direction changed.
    TEvGradient fresh;
    EXPECT_EQ(fresh.size(), QSize(100, 100));
    EXPECT_EQ(fresh.beginColor(), QColor(0, 0, 255));
    EXPECT_EQ(fresh.endColor(), QColor(0, 0, 0));
    EXPECT_EQ(fresh.direction(), TEvGradient::fdTopToBottom);
}

} // namespace
