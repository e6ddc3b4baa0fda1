#include "ansi_codec.h"

#include <QStringDecoder>
#include <QStringView>
#include <array>

namespace platform::ansi {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QString out;
    out.resize(bytes.size());
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encode(const QString &text, bool *ok, char replacement)
{
    QByteArray out;
    out.reserve(text.size());
    bool allEncoded = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const int b = byteFor(c.unicode());
        if (b >= 0) {
            out.append(static_cast<char>(b));
            continue;
        }
        allEncoded = false;
        out.append(replacement);
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one replacement per character, not per UTF-16 unit
    }
    if (ok)
        *ok = allEncoded;
    return out;
}

bool canEncode(const QString &text)
{
    // Most texts are plain ASCII, which Qt tells many characters at a time.
    if (QtPrivate::isAscii(QStringView(text)))
        return true;
    for (QChar c : text)
        if (byteFor(c.unicode()) < 0)
            return false;
    return true;
}

bool isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // the decoder works when its result is taken
    return !decoder.hasError();
}

} // namespace platform::ansi
