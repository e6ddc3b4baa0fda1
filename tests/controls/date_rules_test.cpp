// Normalising, checking and completing typed dates.
#include "date_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dr = controls::date_rules;

namespace {

// Runs typed dates through the rules behind the editors: normalising to a fixed width, then
// checking, then completing. A part that was not typed becomes zeros, and the later rules read
// those zeros as missing: a valid date has no zero part, an empty one has nothing else, and
// completing fills them in. Today is passed in as an argument, so no shared override is needed.
// Its year extends short years and its parts replace missing ones.
const QDate kToday(2026, 5, 10);

// overCentury splits the two-digit years: with 50, 75 becomes 1975 and 45 becomes 2045. With 0
// there is no split, and 75 becomes 2075.
struct NormaliseCase {
    const char *typed;
    int overCentury;
    const char *normalised;
};

// The split is printed too, because 1/2/75 is in the table twice with different results.
void PrintTo(const NormaliseCase &c, std::ostream *os) { *os << c.typed << " over " << c.overCentury; }

class ControlsDateNormalise : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(ControlsDateNormalise, FormatStrDate)
{
    EXPECT_EQ(dr::formatStrDate(QString::fromUtf8(GetParam().typed), u'/', GetParam().overCentury, kToday),
              QString::fromUtf8(GetParam().normalised))
        << GetParam().typed;
}

// A short year takes its leading digits from 2026: 7 becomes 2027, 23 becomes 2023 and 175 becomes
// 2175. A day or month that is too long keeps its last two digits, so 123/456 gives 23/56; month
// 56 passes because normalising does not check ranges. Letters and blanks are dropped.
INSTANTIATE_TEST_SUITE_P(Table, ControlsDateNormalise,
                         ::testing::Values(NormaliseCase{"1/2", 0, "01/02/0000"},
                                           NormaliseCase{"1_/2_/____", 0, "01/02/0000"},
                                           NormaliseCase{" 1/ 2/    ", 0, "01/02/0000"},
                                           NormaliseCase{"31/2/2024", 0, "31/02/2024"},
                                           NormaliseCase{"1/2/23", 0, "01/02/2023"},
                                           NormaliseCase{"5/6/7", 0, "05/06/2027"},
                                           NormaliseCase{"1/2/75", 50, "01/02/1975"},
                                           NormaliseCase{"1/2/45", 50, "01/02/2045"},
                                           NormaliseCase{"1/2/75", 0, "01/02/2075"},
                                           NormaliseCase{"1/2/175", 50, "01/02/2175"},
                                           NormaliseCase{"123/456/2023", 0, "23/56/2023"},
                                           NormaliseCase{"__/__/____", 0, "00/00/0000"},
                                           NormaliseCase{"", 0, "00/00/0000"},
                                           NormaliseCase{"ab1/c2", 0, "01/02/0000"}));

// Valid and empty are separate answers: 31/04/2023 is neither, and no row is both.
struct CheckCase {
    const char *normalised;
    bool valid;
    bool empty;
};

void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.normalised; }

class ControlsDateCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ControlsDateCheck, ValidAndEmpty)
{
    const QString n = QString::fromUtf8(GetParam().normalised);
    EXPECT_EQ(dr::isValidDate(n, kToday), GetParam().valid) << GetParam().normalised;
    EXPECT_EQ(dr::isEmptyDate(n), GetParam().empty) << GetParam().normalised;
}

// Zeros and blanks both count as empty, but one zero part in an otherwise typed date makes it
// invalid, not empty. A century year is a leap year when 400 divides it, so 2000 has a 29 February
// and 1900 has not.
INSTANTIATE_TEST_SUITE_P(Table, ControlsDateCheck,
                         ::testing::Values(CheckCase{"29/02/2024", true, false}, CheckCase{"29/02/2023", false, false},
                                           CheckCase{"29/02/1900", false, false}, CheckCase{"29/02/2000", true, false},
                                           CheckCase{"31/04/2023", false, false}, CheckCase{"30/04/2023", true, false},
                                           CheckCase{"00/04/2023", false, false}, CheckCase{"10/13/2023", false, false},
                                           CheckCase{"10/00/2023", false, false}, CheckCase{"10/04/0000", false, false},
                                           CheckCase{"00/00/0000", false, true}, CheckCase{"  /  /    ", false, true},
                                           CheckCase{"31/12/2023", true, false}));

struct CompletableCase {
    const char *normalised;
    bool completable;
};

void PrintTo(const CompletableCase &c, std::ostream *os) { *os << c.normalised; }

class ControlsDateCompletable : public ::testing::TestWithParam<CompletableCase> {};

// Only what was not typed is made up: a typed day or month that cannot be
// is never changed into one that can.
TEST_P(ControlsDateCompletable, IsCompletableDate)
{
    EXPECT_EQ(dr::isCompletableDate(QString::fromUtf8(GetParam().normalised), kToday), GetParam().completable)
        << GetParam().normalised;
}

// A zero part is still open: 31/00/0000 passes because a month with 31 days can be filled in,
// while 31/06/0000 fails whatever the year.
INSTANTIATE_TEST_SUITE_P(Table, ControlsDateCompletable,
                         ::testing::Values(CompletableCase{"01/02/0000", true}, CompletableCase{"00/02/2023", true},
                                           CompletableCase{"31/00/0000", true}, CompletableCase{"00/00/0000", true},
                                           CompletableCase{"31/02/2023", false}, CompletableCase{"31/02/2024", false},
                                           CompletableCase{"29/02/2023", false}, CompletableCase{"29/02/2024", true},
                                           CompletableCase{"15/13/2023", false}, CompletableCase{"31/06/0000", false}));

// Today is set per row, because a missing day needs a today late in the month to run past the end
// of a shorter one.
struct CompleteCase {
    const char *normalised;
    QDate today;
    bool century;
    const char *completed;
};

// Two rows share 01/02/0000 and differ in the century flag, so the flag is shown as well.
void PrintTo(const CompleteCase &c, std::ostream *os) { *os << c.normalised << (c.century ? "" : " yy"); }

class ControlsDateComplete : public ::testing::TestWithParam<CompleteCase> {};

TEST_P(ControlsDateComplete, AssumeDefaultDate)
{
    EXPECT_EQ(dr::assumeDefaultDate(QString::fromUtf8(GetParam().normalised), u'/', GetParam().century, GetParam().today),
              QString::fromUtf8(GetParam().completed))
        << GetParam().normalised;
}

// A part that is too large is cut to the largest that fits: month 13 becomes 12, and day 31
// becomes 29 in February 2024. The day is fitted after it is filled in, so today's 31 gives
// 28/02/2023. Typed parts are changed here too, so a caller that must refuse them has to ask
// isCompletableDate first, which says no to 31/02/2024.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlsDateComplete,
    ::testing::Values(CompleteCase{"01/02/0000", kToday, true, "01/02/2026"},
                      CompleteCase{"31/02/2024", kToday, true, "29/02/2024"},
                      CompleteCase{"31/02/2023", kToday, true, "28/02/2023"},
                      CompleteCase{"15/13/2023", kToday, true, "15/12/2023"},
                      CompleteCase{"15/00/2023", kToday, true, "15/05/2023"},
                      CompleteCase{"00/02/2023", QDate(2026, 1, 31), true, "28/02/2023"},
                      CompleteCase{"00/00/0000", kToday, true, "10/05/2026"},
                      CompleteCase{"31/04/2023", kToday, true, "30/04/2023"},
                      CompleteCase{"01/02/0000", kToday, false, "01/02/26"},
                      CompleteCase{"07/09/2023", kToday, true, "07/09/2023"}));

TEST(ControlsDateRules, Texts)
{
    EXPECT_EQ(dr::editMask(u'/', true, u'_'), QStringLiteral("!99/99/9999;1;_"));
    EXPECT_EQ(dr::editMask(u'/', false, u'*'), QStringLiteral("!99/99/99;1;*"));
    // Here mm is the month. Qt's own formats read mm as minutes, so this text does not suit
    // QDate::toString.
    EXPECT_EQ(dr::formatMask(u'/', true), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(dr::formatMask(u'-', false), QStringLiteral("dd-mm-yy"));
    EXPECT_EQ(dr::emptyDateText(u'/', true), QStringLiteral("00/00/0000"));
    EXPECT_EQ(dr::emptyDateText(u'/', false), QStringLiteral("00/00/00"));
    EXPECT_EQ(dr::formatDate(QDate(2023, 3, 1), u'/', true), QStringLiteral("01/03/2023"));
    EXPECT_EQ(dr::formatDate(QDate(2023, 3, 1), u'/', false), QStringLiteral("01/03/23"));
    // An invalid date gives the zeros that isEmptyDate accepts, not an empty string.
    EXPECT_EQ(dr::formatDate(QDate(), u'/', true), QStringLiteral("00/00/0000"));
}

TEST(ControlsDateRules, MonthLengths)
{
    const int expected[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months count from 1 and the array from 0, hence m - 1 below.
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(dr::monthLength(m, 2023), expected[m - 1]) << m;
    EXPECT_EQ(dr::monthLength(2, 2024), 29);
    EXPECT_EQ(dr::monthLength(2, 1900), 28);
    EXPECT_EQ(dr::monthLength(2, 2000), 29);
}

TEST(ControlsDateRules, DateOfAndEightCharacterYears)
{
    EXPECT_EQ(dr::dateOf(QStringLiteral("01/02/2023"), kToday), QDate(2023, 2, 1));
    EXPECT_FALSE(dr::dateOf(QStringLiteral("31/02/2023"), kToday).isValid());
    // The eight-character form is decoded too: 23 gets its century from today and becomes 2023.
    const dr::DateParts d = dr::decodeDate(QStringLiteral("01/02/23"), kToday);
    EXPECT_EQ(d.year, 2023);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 1);
}

} // namespace
