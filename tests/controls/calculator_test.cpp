// The calculator's arithmetic, key by key.
#include "calculator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Control keys spelt out, so test names stay on one line.
std::string readable(const char *keys)
{
    // Bytes other than the four control keys pass through as they are, so the UTF-8 bytes of a
    // middle dot stay together in the output.
    std::string out;
    for (const char *k = keys; *k; ++k) {
        switch (*k) {
        case '\b': out += "<BS>"; break;
        case '\x1b': out += "<Esc>"; break;
        case '\r': out += "<Enter>"; break;
        case '\n': out += "<LF>"; break;
        default: out += *k;
        }
    }
    return out;
}

// One table row: keys are fed one character at a time to a calculator opened with start, and
// display is the text expected after the last of them.
struct CalcCase {
    double start;  // the editor's value the calculator opens with
    const char *keys;
    const char *display;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// CalcCase; otherwise failures print the struct's raw bytes.
void PrintTo(const CalcCase &c, std::ostream *os) { *os << c.start << " " << readable(c.keys); }

class ControlsCalculatorCase : public ::testing::TestWithParam<CalcCase> {};

TEST_P(ControlsCalculatorCase, Display)
{
    controls::Calculator calc(u',');
    calc.start(GetParam().start);
    // Decoding from UTF-8 first makes the middle dot arrive as one QChar; walking the bytes would
    // send two keys.
    for (QChar c : QString::fromUtf8(GetParam().keys))
        calc.key(c);
    EXPECT_EQ(calc.display(), QString::fromUtf8(GetParam().display)) << GetParam().keys;
}

// Typed digits stop at 14, while a result may have 15: 99999999999999*10 is shown, *100 needs 16
// and gives "E". A percentage is taken of the pending left operand, so 200+10% shows 20 and "="
// then adds it to reach 220. The start value serves as left operand when an operator comes first
// (7, "+3=" gives 10), but a digit replaces it (7, "3+1=" gives 4).
INSTANTIATE_TEST_SUITE_P(Table, ControlsCalculatorCase,
                         ::testing::Values(CalcCase{0, "", "0"}, CalcCase{7, "", "7"},
                                           CalcCase{0, "12+3=", "15"}, CalcCase{0, "2,5*4=", "10"},
                                           CalcCase{0, "2.5*4=", "10"}, CalcCase{0, "7-10=", "-3"},
                                           CalcCase{0, "1/4=", "0,25"}, CalcCase{0, "8/0=", "E"},
                                           CalcCase{0, "8/0=5", "5"}, CalcCase{0, "12+3+", "15"},
                                           CalcCase{0, "12+3+4=", "19"}, CalcCase{0, "5=", "5"},
                                           CalcCase{0, "200+10%", "20"}, CalcCase{0, "200+10%=", "220"},
                                           CalcCase{0, "99999999999999*100=", "E"},
                                           CalcCase{0, "99999999999999*10=", "999999999999990"},
                                           CalcCase{0, "123456789012345678", "12345678901234"},
                                           CalcCase{0, "12\b", "1"}, CalcCase{0, "1\b", "0"},
                                           CalcCase{0, "5t", "-5"}, CalcCase{0, "5tt", "5"},
                                           CalcCase{7, "t", "-7"}, CalcCase{0, "12+5c3=", "15"},
                                           CalcCase{0, "12+5\x1b", "0"}, CalcCase{0, "1,,5", "1,5"},
                                           CalcCase{0, "1\u00b75", "1,5"}, CalcCase{7, "+3=", "10"},
                                           CalcCase{7, "3+1=", "4"}, CalcCase{0, "6*2\r", "12"}));

// The error leaves no operand or operator behind, which is why "8/0=5" in the table simply shows
// 5.
TEST(ControlsCalculator, DivisionByZeroResets)
{
    controls::Calculator calc(u',');
    for (QChar c : QStringLiteral("8/0="))
        calc.key(c);
    EXPECT_TRUE(calc.isError());
    EXPECT_EQ(calc.accumulator(), 0);
    EXPECT_EQ(calc.pending(), controls::Calculator::Op::None);
    EXPECT_TRUE(calc.entry().isEmpty());
}

TEST(ControlsCalculator, CEResetsAndCClearsTheEntry)
{
    controls::Calculator calc(u',');
    for (QChar c : QStringLiteral("12+5"))
        calc.key(c);
    // Only the 5 is dropped; 12 and the pending addition survive, so a new operand can still
    // finish the sum, as "12+5c3=" does with 15.
    calc.clearEntry();
    EXPECT_EQ(calc.display(), QStringLiteral("0"));
    EXPECT_EQ(calc.accumulator(), 12);
    EXPECT_EQ(calc.pending(), controls::Calculator::Op::Add);
    calc.reset();
    EXPECT_EQ(calc.accumulator(), 0);
    EXPECT_EQ(calc.pending(), controls::Calculator::Op::None);
}

// key() returns false for a character that it does not take as a calculator key.
TEST(ControlsCalculator, OkIsTheWindowsKey)
{
    controls::Calculator calc(u',');
    EXPECT_FALSE(calc.key(u'O'));
    EXPECT_FALSE(calc.key(u'x'));
}

} // namespace
