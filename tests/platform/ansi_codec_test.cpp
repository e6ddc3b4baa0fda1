/*
 * Checks the conversion between Unicode text and Windows-1252 bytes, and the handling of UTF-8
 * input beside it. encode() is lenient: it writes '?' for a character it cannot hold and clears
 * the flag. encodeUtf8() is strict and returns false for such a character or for malformed UTF-8.
 * The two also differ on the bytes that the code page leaves undefined: decode() and encode()
 * carry them through, encodeUtf8() refuses them.
 */
#include "ansi_codec.h"

#include <QList>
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
    // The flag starts true, so encode() has to clear it. U+1F600 takes two UTF-16 units but gives
    // a single '?'.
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

TEST(AnsiCodec, EncodesUtf8AsTheDatabaseKeepsWin1252)
{
    QByteArray out;
    EXPECT_TRUE(ansi::encodeUtf8("", &out));
    EXPECT_EQ(out, QByteArray());
    EXPECT_TRUE(ansi::encodeUtf8(QStringLiteral("Ação € – “SAÚDE” ÿ").toUtf8(), &out));
    // The literal is split after \xDA because the D and E that follow are hex digits and would be
    // read into the escape.
    EXPECT_EQ(out, QByteArray("A\xE7\xE3o \x80 \x96 \x93SA\xDA" "DE\x94 \xFF"));
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_TRUE(ansi::encodeUtf8(QByteArray("a\0b", 3), &out));
    EXPECT_EQ(out, QByteArray("a\0b", 3));
}

TEST(AnsiCodec, Utf8TheDatabasesWin1252CannotHoldIsSaidSo)
{
    struct Caso {
        const char *nome;
        QByteArray utf8;
    };
    const QList<Caso> casos = {
        {"a letter outside the code page", QStringLiteral("Łódź").toUtf8()},
        {"a letter of four bytes", QStringLiteral("a\U0001F600").toUtf8()},
        {"a byte the code page leaves undefined", QStringLiteral("a\u0081").toUtf8()},
        {"another one", QStringLiteral("\u009D").toUtf8()},
        {"a C1 control", QStringLiteral("\u0080").toUtf8()},
        {"Windows ANSI, not UTF-8", "S\xE3o"},
        {"cut in a letter", "cut \xC3"},
        {"an overlong form", "\xC0\x80"},
        {"an overlong form of three bytes", "\xE0\x80\x81"},
        {"a surrogate", "\xED\xA0\x80"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QByteArray out;
        EXPECT_FALSE(ansi::encodeUtf8(c.utf8, &out));
    }
}
