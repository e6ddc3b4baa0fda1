// The number editor's text rules and keystroke filter.
#include "number_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace nr = controls::number_rules;
using Outcome = nr::KeyOutcome;

namespace {

// Control keys spelt out, so test names stay on one line.
std::string readable(const char *keys)
{
    std::string out;
    // Stops at the closing zero, so a null pointer must not be passed; the clipboard field in the
    // table below is never null.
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

struct ValueCase {
    const char *text;
    double value;
};

void PrintTo(const ValueCase &c, std::ostream *os) { *os << c.text; }

class ControlsNumberValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ControlsNumberValue, StrToValue)
{
    // The comma is the decimal separator here, and the point in 1.234,56 is dropped as grouping.
    EXPECT_DOUBLE_EQ(nr::strToValue(QString::fromUtf8(GetParam().text), u','), GetParam().value) << GetParam().text;
}

// Characters that cannot belong to the number are skipped, as is a second comma: ab1,2,3x gives
// 1.23. A minus counts at the front alone, so 1-2 gives 12. An E is an exponent with digits on
// both sides of it; E5 has none before and gives 5, and 1E has none after and gives 1. Without
// digits the value is 0.
INSTANTIATE_TEST_SUITE_P(Table, ControlsNumberValue,
                         ::testing::Values(ValueCase{"1.234,56", 1234.56}, ValueCase{"-12,5", -12.5},
                                           ValueCase{"ab1,2,3x", 1.23}, ValueCase{"", 0}, ValueCase{",5", 0.5},
                                           ValueCase{"-", 0}, ValueCase{"1-2", 12}, ValueCase{"007", 7},
                                           // The calculator's exponent notation is a number, not digits.
                                           ValueCase{"1E-7", 1e-7}, ValueCase{"-2,5E15", -2.5e15},
                                           ValueCase{"1,5e3", 1500}, ValueCase{"E5", 5}, ValueCase{"1E", 1}));

TEST(ControlsNumberRules, Formats)
{
    EXPECT_EQ(nr::formatFixed(1234.5, 2, u','), QStringLiteral("1234,50"));
    // Rounding leaves nothing of this value, so the minus sign has to go as well.
    EXPECT_EQ(nr::formatFixed(-0.001, 2, u','), QStringLiteral("0,00"));
    EXPECT_EQ(nr::formatFixed(7, 0, u','), QStringLiteral("7"));
    EXPECT_EQ(nr::formatNumber(1234567.891, 2, u',', u'.'), QStringLiteral("1.234.567,89"));
    EXPECT_EQ(nr::formatNumber(-1234.5, 2, u',', u'.'), QStringLiteral("-1.234,50"));
    EXPECT_EQ(nr::formatNumber(999, 0, u',', u'.'), QStringLiteral("999"));
    EXPECT_EQ(nr::floatToStr(2.5, u','), QStringLiteral("2,5"));
    // The sum is slightly above 0.3 in binary; the text is cut to fewer significant digits, so the
    // error does not show.
    EXPECT_EQ(nr::floatToStr(0.1 + 0.2, u','), QStringLiteral("0,3"));
    EXPECT_EQ(nr::floatToStr(-15, u','), QStringLiteral("-15"));
    EXPECT_EQ(nr::floatToStr(1e15, u','), QStringLiteral("1E15"));
    // The last argument caps the whole text at 14 characters, counting sign, comma and exponent.
    // Here that is 0, the comma and twelve digits; in the two below the mantissa is shortened
    // until sign and exponent fit as well.
    EXPECT_EQ(nr::floatToStr(1.0 / 3, u',', 14), QStringLiteral("0,333333333333"));
    EXPECT_EQ(nr::floatToStr(-1.0 / 3 * 1e-9, u',', 14), QStringLiteral("-3,3333333E-10"));
    EXPECT_EQ(nr::floatToStr(-123456789012345.0, u',', 14), QStringLiteral("-1,23456789E14"));
    EXPECT_DOUBLE_EQ(nr::strToFloat(QStringLiteral("2,5"), u','), 2.5);
    // A separator with no digits reads as zero.
    EXPECT_DOUBLE_EQ(nr::strToFloat(QStringLiteral(","), u','), 0);
}

struct RangeCase {
    double value, minValue, maxValue;
    bool in;
};

void PrintTo(const RangeCase &c, std::ostream *os) { *os << c.value << " in " << c.minValue << ".." << c.maxValue; }

class ControlsNumberRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ControlsNumberRange, BothLimitsApplyOnceEitherIsSet)
{
    EXPECT_EQ(nr::inRange(GetParam().value, GetParam().minValue, GetParam().maxValue), GetParam().in);
}

// 0 and 0 mean no limits, so even -5 is inside. With 1 and 0 both count, and 5 fails because it is
// above 0. The limits themselves are inside, as 1 and 10 show. In the last row a minimum of 0 is a
// real limit, because the maximum is set.
INSTANTIATE_TEST_SUITE_P(Table, ControlsNumberRange,
                         ::testing::Values(RangeCase{5, 0, 0, true}, RangeCase{-5, 0, 0, true},
                                           RangeCase{0.5, 1, 0, false}, RangeCase{5, 1, 0, false},
                                           RangeCase{1, 1, 10, true}, RangeCase{10, 1, 10, true},
                                           RangeCase{11, 1, 10, false}, RangeCase{-1, 0, 10, false}));

// A row gives the editor's state before the key, the key itself and the answer expected from the
// rules, then the text and cursor once the editor has acted on that answer.
struct KeyCase {
    const char *name;
    const char *text;
    int cursor;
    // A start of -1 means that nothing is selected, as QLineEdit reports it.
    int selStart, selLength;
    int decimals;
    char16_t key;
    // Whether another character still has room. It is given as a plain flag, so the rules can be
    // tested without an editor or font.
    bool fits;
    bool button;
    Outcome::Action action;
    bool beep;
    const char *newText;  // after the key: the rule's text with an inserted key
    int newCursor;        // -1: not checked
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

// Applies an outcome the way the editor does, for the table.
QString apply(const KeyCase &c, const Outcome &o, int *cursor)
{
    // When the rules changed the text, their version and cursor replace the old ones; the row's
    // own cursor would no longer fit the new text.
    QString text = o.textChanged ? o.text : QString::fromUtf8(c.text);
    int at = o.textChanged ? o.cursor : c.cursor;
    // Control keys such as Backspace also come back as Insert, meaning that the editor may handle
    // them. They are no characters to put in the text, so this helper leaves it alone.
    if (o.action == Outcome::Insert && o.key.unicode() >= 0x20) {
        // The selection is removed here when the rules left the text as it was. If they changed
        // it, the row's selection refers to the old text and must not be applied to the new one.
        if (!o.textChanged && c.selLength > 0) {
            text.remove(c.selStart, c.selLength);
            at = c.selStart;
        }
        text.insert(at, o.key);
        // The cursor ends up behind the inserted key: 4 typed over the selected 123 gives the text
        // 4 and cursor 1.
        ++at;
    }
    *cursor = at;
    return text;
}

class ControlsNumberKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ControlsNumberKey, KeyPress)
{
    const KeyCase &c = GetParam();
    // Fields not set here keep the defaults of KeyState; the separator is among what the rows take
    // for granted, as they expect a comma.
    nr::KeyState s;
    s.text = QString::fromUtf8(c.text);
    s.cursor = c.cursor;
    s.selectionStart = c.selStart;
    s.selectionLength = c.selLength;
    s.decimals = c.decimals;
    s.fits = c.fits;
    s.buttonEnabled = c.button;
    const Outcome o = nr::keyPress(s, QChar(c.key));
    EXPECT_EQ(o.action, c.action) << c.name;
    EXPECT_EQ(o.beep, c.beep) << c.name;
    int cursor = 0;
    EXPECT_EQ(apply(c, o, &cursor), QString::fromUtf8(c.newText)) << c.name;
    // -1 marks rows where the cursor after the key does not matter, mostly refused keys.
    if (c.newCursor >= 0) {
        EXPECT_EQ(cursor, c.newCursor) << c.name;
    }
}

// For a 9 typed before the 7 of 1,57 the rules drop the 7 and let the key in, which gives 1,59. A
// comma after the first digit of 12345 keeps two digits behind it, hence 1,23. Turning the sign
// moves the cursor by one with the text. A full editor still takes a minus that shortens the text,
// and a digit that replaces a selection.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlsNumberKey,
    ::testing::Values(
        KeyCase{"digit after one decimal", "1,5", 3, -1, 0, 2, u'7', true, true, Outcome::Insert, false, "1,57", 4},
        KeyCase{"digit at the end with all decimals", "1,57", 4, -1, 0, 2, u'9', true, true, Outcome::Refuse, true, "1,57", -1},
        KeyCase{"digit before the last decimal", "1,57", 3, -1, 0, 2, u'9', true, true, Outcome::Insert, false, "1,59", 4},
        KeyCase{"digit in the units", "1,57", 1, -1, 0, 2, u'2', true, true, Outcome::Insert, false, "12,57", 2},
        KeyCase{"minus on a positive value", "12,00", 2, -1, 0, 2, u'-', true, true, Outcome::Swallow, false, "-12,00", 3},
        KeyCase{"minus on a negative value", "-12,00", 3, -1, 0, 2, u'-', true, true, Outcome::Swallow, false, "12,00", 2},
        KeyCase{"minus on zero", "0,00", 4, -1, 0, 2, u'-', true, true, Outcome::Swallow, false, "0,00", 4},
        KeyCase{"minus over the whole text", "12,00", 5, 0, 5, 2, u'-', true, true, Outcome::Insert, false, "-", 1},
        KeyCase{"separator when there is one", "12,00", 1, -1, 0, 2, u',', true, true, Outcome::Swallow, false, "12,00", 3},
        KeyCase{"full stop is the separator", "12", 2, -1, 0, 2, u'.', true, true, Outcome::Insert, false, "12,", 3},
        KeyCase{"separator cuts what follows", "12345", 1, -1, 0, 2, u',', true, true, Outcome::Insert, false, "1,23", 2},
        KeyCase{"separator with no decimals", "12", 2, -1, 0, 0, u',', true, true, Outcome::Refuse, true, "12", -1},
        KeyCase{"letter", "12", 2, -1, 0, 2, u'a', true, true, Outcome::Refuse, true, "12", -1},
        KeyCase{"Enter is refused silently", "12", 2, -1, 0, 2, u'\r', true, true, Outcome::Refuse, false, "12", -1},
        KeyCase{"in front of the minus sign", "-5", 0, -1, 0, 2, u'7', true, true, Outcome::Refuse, true, "-5", -1},
        KeyCase{"C opens the calculator", "5", 1, -1, 0, 2, u'c', true, true, Outcome::OpenCalculator, false, "5", -1},
        KeyCase{"C without the button", "5", 1, -1, 0, 2, u'C', true, false, Outcome::Refuse, true, "5", -1},
        KeyCase{"Esc resets", "5", 1, -1, 0, 2, u'\x1b', true, true, Outcome::Reset, false, "5", -1},
        KeyCase{"no room for a digit", "123", 3, -1, 0, 2, u'4', false, true, Outcome::Refuse, false, "123", -1},
        KeyCase{"no room, but minus on a negative", "-123", 4, -1, 0, 2, u'-', false, true, Outcome::Swallow, false, "123", 3},
        KeyCase{"no room, text selected", "123", 0, 0, 3, 2, u'4', false, true, Outcome::Insert, false, "4", 1},
        KeyCase{"Backspace at the end of the decimals", "1,57", 4, -1, 0, 2, u'\b', true, true, Outcome::Insert, false, "1,57", 4}));

TEST(ControlsNumberRules, KeysThatStartEditing)
{
    nr::KeyState s;
    s.text = QStringLiteral("1");
    s.cursor = 1;
    EXPECT_TRUE(nr::keyPress(s, u'5').startsEdit);
    EXPECT_TRUE(nr::keyPress(s, u',').startsEdit);
    // The control codes are those of Backspace, Ctrl+V and Ctrl+X, which change the text and so
    // must put the record into editing.
    EXPECT_TRUE(nr::keyPress(s, QChar(0x08)).startsEdit);
    EXPECT_TRUE(nr::keyPress(s, QChar(0x16)).startsEdit);
    EXPECT_TRUE(nr::keyPress(s, QChar(0x18)).startsEdit);
    // Ctrl+C copies and changes nothing, so it must not start an edit.
    EXPECT_FALSE(nr::keyPress(s, QChar(0x03)).startsEdit);
    // The minus leaves this flag unset although it can turn the sign; a caller cannot rely on the
    // flag to learn of that change.
    EXPECT_FALSE(nr::keyPress(s, u'-').startsEdit);
}

struct PasteCase {
    const char *clipboard;
    int decimals;
    const char *text; // null: refused
};

void PrintTo(const PasteCase &c, std::ostream *os) { *os << readable(c.clipboard); }

class ControlsNumberPaste : public ::testing::TestWithParam<PasteCase> {};

// A pasted text reaches the editor as its value, rounded to the decimals, or
// is refused: "1000000000000000" became "115" and "-12" became "12".
TEST_P(ControlsNumberPaste, ArrivesAsItsValueOrIsRefused)
{
    QString why;
    const QString text = nr::pasteText(QString::fromUtf8(GetParam().clipboard), GetParam().decimals, u',', &why);
    // A refusal has two signs that must go together: an empty text and a reason in why. The early
    // return keeps the null text away from the comparison below.
    if (!GetParam().text) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        EXPECT_FALSE(why.isEmpty());
        return;
    }
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text)) << GetParam().clipboard;
}

// Whole digits and decimals share a budget of fifteen, about what a double holds exactly. With two
// decimals, 9999999999999,99 passes and 10000000000000 does not; with none, fifteen nines pass and
// a sixteen-digit number is refused. Points are dropped before counting. A line break is skipped
// like a letter, so 12 and 34 join to 1234,00, and 1,239 rounds to 1,24.
INSTANTIATE_TEST_SUITE_P(Table, ControlsNumberPaste,
                         ::testing::Values(PasteCase{"abc1,2,3x", 2, "1,23"}, PasteCase{"R$ 1.234,5", 2, "1234,50"},
                                           PasteCase{"12\n34", 2, "1234,00"}, PasteCase{"1,239", 2, "1,24"},
                                           PasteCase{"-12", 2, "-12,00"}, PasteCase{"1,6", 0, "2"},
                                           PasteCase{"1E-7", 2, "0,00"}, PasteCase{"99999999999,99", 2, "99999999999,99"},
                                           PasteCase{"9999999999999,99", 2, "9999999999999,99"},
                                           PasteCase{"10000000000000", 2, nullptr},
                                           PasteCase{"1000000000000000", 2, nullptr},
                                           PasteCase{"1.000.000.000.000.000", 0, nullptr},
                                           PasteCase{"999999999999999", 0, "999999999999999"},
                                           PasteCase{"2.500.000.000.000.000,00", 2, nullptr},
                                           PasteCase{"texto", 2, nullptr}));

} // namespace
