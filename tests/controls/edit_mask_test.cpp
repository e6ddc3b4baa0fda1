// Masks written the platform's way: converted for Qt, stored the platform's way.
#include "edit_mask.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Converts masks from the platform's notation to Qt's and checks the form in which text is stored.
// A mask has three fields split by semicolons: the pattern, whether literals are saved, and the
// blank character. Slash and colon in a pattern stand for the separators in the format settings,
// so they are fixed here to keep the table the same on any machine.
controls::FormatSettings brazil()
{
    controls::FormatSettings s;
    s.dateSeparator = u'/';
    s.timeSeparator = u':';
    return s;
}

struct MaskCase {
    const char *mask;
    const char *qtMask;
    const char *empty;
};

void PrintTo(const MaskCase &c, std::ostream *os) { *os << c.mask; }

class ControlsEditMaskCase : public ::testing::TestWithParam<MaskCase> {};

TEST_P(ControlsEditMaskCase, ConvertsAndStoresBlanks)
{
    const controls::EditMask m(QString::fromUtf8(GetParam().mask), brazil());
    EXPECT_EQ(m.qtInputMask(), QString::fromUtf8(GetParam().qtMask));
    EXPECT_EQ(m.emptyText(), QString::fromUtf8(GetParam().empty));
}

// The digits 0 and 9 swap: 9 is an optional digit in these masks, which Qt writes as 0. The empty
// text holds spaces even where the mask shows a star, and without saved literals 00000-000 gives
// eight spaces and no dash.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlsEditMaskCase,
    ::testing::Values(MaskCase{"!99.999.999/9999-99;1;_", "00.000.000/0000-00;_", "  .   .   /    -  "},
                      MaskCase{"!999.999.999-99;1;_", "000.000.000-00;_", "   .   .   -  "},
                      MaskCase{"!\\(99\\)0000-0000;1;_", "(00)9999-9999;_", "(  )    -    "},
                      MaskCase{"!99/99/9999;1;_", "00/00/0000;_", "  /  /    "},
                      MaskCase{"!99:99:99;1;_", "00:00:00;_", "  :  :  "},
                      MaskCase{"00000-000;0;_", "99999-999;_", "        "},
                      MaskCase{">LL;1;*", ">AA;*", "  "},
                      MaskCase{"aA;1;_", "nN;_", "  "}));

TEST(ControlsEditMask, StoredTextKeepsBlanksAndLiterals)
{
    const controls::EditMask phone(QStringLiteral("!\\(99\\)0000-0000;1;_"), brazil());
    EXPECT_EQ(phone.storedText(QStringLiteral("(85)3333-____")), QStringLiteral("(85)3333-    "));
    EXPECT_TRUE(phone.saveLiterals());
    const controls::EditMask cep(QStringLiteral("00000-000;0;_"), brazil());
    EXPECT_FALSE(cep.saveLiterals());
    // The dash is dropped, but the place not typed stays as a space, so the text keeps its eight
    // positions.
    EXPECT_EQ(cep.storedText(QStringLiteral("60000-12_")), QStringLiteral("6000012 "));
}

TEST(ControlsEditMask, SeparatorsComeFromTheFormatSettings)
{
    controls::FormatSettings s;
    s.dateSeparator = u'-';
    s.timeSeparator = u'.';
    EXPECT_EQ(controls::EditMask(QStringLiteral("99/99;1;_"), s).qtInputMask(), QStringLiteral("00-00;_"));
    EXPECT_EQ(controls::EditMask(QStringLiteral("99:99;1;_"), s).qtInputMask(), QStringLiteral("00.00;_"));
}

} // namespace
