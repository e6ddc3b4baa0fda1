// What a one-line field keeps of a text of several lines.
#include "single_line.h"

#include <gtest/gtest.h>

using controls::singleLine;

TEST(SingleLine, LineBreaksBecomeOneBlankAndTheEndsGo)
{
    // White space holding at least one line break becomes one blank, or nothing at either end;
    // white space without a break stays as typed. "A \t\n\n   \n\t B" gives "A B", yet "  dois
    // blancos  " keeps its outer blanks.
    const struct {
        const char *texto;
        const char *umaLinha;
    } casos[] = {
        {"MARIA DAS DORES", "MARIA DAS DORES"},
        {"  dois  blancos  ", "  dois  blancos  "},
        {"77\nLINHA 2", "77 LINHA 2"},
        {"77\r\nLINHA 2\r\n", "77 LINHA 2"},
        {"52998224725\n", "52998224725"},
        {"\r\n\r\n123.456\r", "123.456"},
        {"A \t\n\n   \n\t B", "A B"},
        {"A\rB\vC\fD", "A B C D"},
        {"\n", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(singleLine(QString::fromUtf8(c.texto)), QString::fromUtf8(c.umaLinha)) << c.texto;
    // Unicode's line separator, paragraph separator and next-line character count as breaks too.
    EXPECT_EQ(singleLine(QStringLiteral("A\u2028B\u2029C\u0085D")), QStringLiteral("A B C D"));
}
