#include "ansi_codec.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(AnsiCodec, RoundTripsEveryByte)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    bool ok = false;
    EXPECT_EQ(ansi::encode(ansi::decode(all), &ok), all);
    EXPECT_TRUE(ok);
}

TEST(AnsiCodec, MapsTheWindowsOnlyCharacters)
{
    EXPECT_EQ(ansi::decode("\x80\x93\x94\x96"), QStringLiteral("€“”–"));
    EXPECT_EQ(ansi::encode(QStringLiteral("Ação € – São João")), QByteArray("A\xE7\xE3o \x80 \x96 S\xE3o Jo\xE3o"));
}

TEST(AnsiCodec, ReportsCharactersTheCodePageLacks)
{
    bool ok = true;
    EXPECT_EQ(ansi::encode(QStringLiteral("a\u4e2db\U0001F600c"), &ok), QByteArray("a?b?c"));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ansi::canEncode(QStringLiteral("\u0141")));
    EXPECT_TRUE(ansi::canEncode(QStringLiteral("Œœ€ÿ")));
}

TEST(AnsiCodec, TellsValidUtf8)
{
    EXPECT_TRUE(ansi::isValidUtf8("plain"));
    EXPECT_TRUE(ansi::isValidUtf8("S\xC3\xA3o"));
    EXPECT_FALSE(ansi::isValidUtf8("S\xE3o"));
    EXPECT_FALSE(ansi::isValidUtf8("cut \xC3"));
}
