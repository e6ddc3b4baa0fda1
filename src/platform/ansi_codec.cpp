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

/// The byte of a character in the engine's WIN1252, which gives none to the
/// five bytes the code page leaves undefined; -1 when it has none.
int byteInDatabase(char32_t c)
{
    const int b = c > 0xFFFF ? -1 : byteFor(char16_t(c));
    return b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] == b ? -1 : b;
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

bool encodeUtf8(QByteArrayView utf8, QByteArray *out)
{
    out->resize(utf8.size());
    char *dst = out->data();
    qsizetype n = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *const end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            dst[n++] = char(*p++);
            continue;
        }
        // Every character of the code page takes two or three bytes in UTF-8.
        const int length = *p >= 0xC2 && *p <= 0xDF ? 2 : (*p >= 0xE0 && *p <= 0xEF ? 3 : 0);
        if (length == 0 || end - p < length)
            return false;
        char32_t c = *p & (length == 2 ? 0x1F : 0x0F);
        for (int k = 1; k < length; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (p[k] & 0x3F);
        }
        if (length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)))
            return false; // an overlong form or a surrogate
        const int b = byteInDatabase(c);
        if (b < 0)
            return false;
        dst[n++] = char(b);
        p += length;
    }
    out->resize(n);
    return true;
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
    // Checked without decoding: the same verdict as the UTF-8 decoder's.
    return QByteArrayView(bytes).isValidUtf8();
}

} // namespace platform::ansi
