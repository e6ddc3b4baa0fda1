// The calendar's month grid and month steps.
#include "calendar_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace cr = controls::calendar_rules;

namespace {

// The day within the given month does not matter, only where its 1st falls. Rows count from 1 and
// columns from 0, so row 6, column 6 is (6-1)*7+6 = 41 days after the first cell.
TEST(ControlsCalendarRules, FirstCellIsTheSundayOnOrBeforeTheFirst)
{
    // With the 1st on a Sunday the grid starts on it, with no leading week of the previous month.
    // A Wednesday goes back three days, a Saturday six, the longest way back.
    EXPECT_EQ(cr::firstCell(QDate(2026, 3, 17)), QDate(2026, 3, 1));   // 1 March 2026 is a Sunday
    EXPECT_EQ(cr::firstCell(QDate(2026, 4, 30)), QDate(2026, 3, 29));  // 1 April 2026 is a Wednesday
    EXPECT_EQ(cr::firstCell(QDate(2023, 7, 4)), QDate(2023, 6, 25));   // 1 July 2023 is a Saturday
    EXPECT_EQ(cr::cellDate(QDate(2026, 4, 30), 1, 0), QDate(2026, 3, 29));
    EXPECT_EQ(cr::cellDate(QDate(2026, 4, 30), 6, 6), QDate(2026, 3, 29).addDays(41));
}

struct StepCase {
    QDate from;
    int months;
    QDate to;
};

// Kept beside StepCase so that GoogleTest's lookup finds it and failures show the date and step.
void PrintTo(const StepCase &c, std::ostream *os) { *os << c.from.toString(Qt::ISODate).toStdString() << " " << c.months; }

class ControlsCalendarStep : public ::testing::TestWithParam<StepCase> {};

// A day the target month lacks becomes that month's last day instead of running over into the next
// month.
TEST_P(ControlsCalendarStep, CutsTheDayToTheNewMonth)
{
    EXPECT_EQ(cr::stepMonths(GetParam().from, GetParam().months), GetParam().to);
}

// The rows cover both directions across a year's end, and 29 February stepped by 12 or -120 months
// into years without one, where it becomes the 28th.
INSTANTIATE_TEST_SUITE_P(Table, ControlsCalendarStep,
                         ::testing::Values(StepCase{QDate(2023, 3, 31), 1, QDate(2023, 4, 30)},
                                           StepCase{QDate(2023, 12, 15), 1, QDate(2024, 1, 15)},
                                           StepCase{QDate(2024, 1, 15), -1, QDate(2023, 12, 15)},
                                           StepCase{QDate(2024, 2, 29), 12, QDate(2025, 2, 28)},
                                           StepCase{QDate(2024, 2, 29), -120, QDate(2014, 2, 28)},
                                           StepCase{QDate(2023, 1, 31), 1, QDate(2023, 2, 28)}));

// Steps are counted in months throughout: one month, one year or ten years, ready to be passed to
// stepMonths().
TEST(ControlsCalendarRules, ModifiersChooseTheStep)
{
    EXPECT_EQ(cr::monthsPerStep(Qt::NoModifier), 1);
    EXPECT_EQ(cr::monthsPerStep(Qt::ShiftModifier), 12);
    EXPECT_EQ(cr::monthsPerStep(Qt::ControlModifier), 120);
}

TEST(ControlsCalendarRules, HeaderAndDayNames)
{
    // A fixed locale keeps the expected names independent of the machine's language settings.
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    EXPECT_EQ(cr::header(QDate(2026, 3, 31), br), QStringLiteral("Março/2026"));
    const QStringList names = cr::dayNames(br);
    // A fatal check, because first() below must not be called on an empty list.
    ASSERT_EQ(names.size(), 7);
    EXPECT_TRUE(names.first().startsWith(QStringLiteral("dom"))) << names.first().toStdString();
}

} // namespace
