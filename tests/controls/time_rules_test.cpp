// Typed times, and 24:00 as the last instant of the day.
#include "time_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tr = controls::time_rules;

namespace {

// One row of the table. `normalised` is the text expected from formatStrTime(), and `valid` is the
// verdict of isValidTime() on that normalised text, not on what was typed.
struct TimeCase {
    const char *typed;
    const char *normalised;
    bool valid;
};

// GoogleTest finds this by the argument's type and names a failing case by its typed text.
void PrintTo(const TimeCase &c, std::ostream *os) { *os << c.typed; }

class ControlsTimeCase : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ControlsTimeCase, NormaliseAndCheck)
{
    // Normalising refuses nothing: "24:01" becomes "24:01:00", and the check that follows turns it
    // down. The two steps are tested in the order in which the text passes through them.
    const QString n = tr::formatStrTime(QString::fromUtf8(GetParam().typed), u':');
    EXPECT_EQ(n, QString::fromUtf8(GetParam().normalised)) << GetParam().typed;
    EXPECT_EQ(tr::isValidTime(n, u':'), GetParam().valid) << GetParam().typed;
}

// Mask blanks are dropped, short groups get a leading zero and missing ones become "00". A group
// that is too long keeps its last two digits, so "123:456" gives "23:56:00". An empty text is
// midnight, and valid.
INSTANTIATE_TEST_SUITE_P(Table, ControlsTimeCase,
                         ::testing::Values(TimeCase{"7", "07:00:00", true}, TimeCase{"7_:__:__", "07:00:00", true},
                                           TimeCase{" 7:  :  ", "07:00:00", true}, TimeCase{"24", "24:00:00", true},
                                           TimeCase{"24:00", "24:00:00", true}, TimeCase{"24:01", "24:01:00", false},
                                           TimeCase{"24:00:01", "24:00:01", false}, TimeCase{"23:60", "23:60:00", false},
                                           TimeCase{"23:59:60", "23:59:60", false}, TimeCase{"23:59:59", "23:59:59", true},
                                           TimeCase{"1:2:3", "01:02:03", true}, TimeCase{"123:456", "23:56:00", true},
                                           TimeCase{"", "00:00:00", true}, TimeCase{"10:30", "10:30:00", true}));

TEST(ControlsTimeRules, EndOfDay)
{
    EXPECT_EQ(tr::strToTime24(QStringLiteral("24:00:00"), u':'), QTime(23, 59, 59, 999));
    EXPECT_EQ(tr::strToTime24(QStringLiteral("07:30:00"), u':'), QTime(7, 30));
    // An impossible time gives an invalid QTime, not one cut back to the end of the day.
    EXPECT_FALSE(tr::strToTime24(QStringLiteral("24:01:00"), u':').isValid());
    EXPECT_EQ(tr::formatDateTime24(QTime(23, 59, 59, 999), u':', true), QStringLiteral("24:00:00"));
    EXPECT_EQ(tr::formatDateTime24(QTime(23, 59, 59, 999), u':', false), QStringLiteral("24:00"));
    // The limit lies between these two: one millisecond into the last second still shows 23:59:59,
    // two milliseconds show 24:00:00.
    EXPECT_EQ(tr::formatDateTime24(QTime(23, 59, 59, 1), u':', true), QStringLiteral("23:59:59"));
    EXPECT_EQ(tr::formatDateTime24(QTime(23, 59, 59, 2), u':', true), QStringLiteral("24:00:00"));
    EXPECT_EQ(tr::formatDateTime24(QTime(10, 30, 15), u':', false), QStringLiteral("10:30"));
    // A null time has the text of midnight.
    EXPECT_EQ(tr::formatDateTime24(QTime(), u':', true), QStringLiteral("00:00:00"));
}

TEST(ControlsTimeRules, Texts)
{
    EXPECT_EQ(tr::editMask(u':', true, u'_'), QStringLiteral("!99:99:99;1;_"));
    EXPECT_EQ(tr::editMask(u':', false, u'_'), QStringLiteral("!99:99;1;_"));
    // Minutes are "nn" here while QTime::toString() expects "mm", so this text does not serve as a
    // Qt format.
    EXPECT_EQ(tr::formatMask(u':', true), QStringLiteral("hh:nn:ss"));
    EXPECT_EQ(tr::formatMask(u':', false), QStringLiteral("hh:nn"));
    EXPECT_EQ(tr::endOfDayText(u':', true), QStringLiteral("24:00:00"));
    EXPECT_EQ(tr::endOfDayText(u':', false), QStringLiteral("24:00"));
}

} // namespace
