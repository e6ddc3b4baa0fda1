/*
 * Cuts an address into authority, path and query and percent-encodes the last two, which differ
 * only in how they treat "+". The authority is copied as it is, and the first "?" is written back
 * between the encoded parts.
 */
#include "hit_address.h"

#include <QList>

namespace telemetry {
namespace {

// "%" is itself escaped, so the input must not be encoded yet: "%20" would come out as "%2520".
bool mustEscape(char32_t code, bool inPath)
{
    if (code <= 0x20 || code >= 0x7F)
        return true;
    switch (code) {
    case '*': case '<': case '>': case '#': case '%': case '{': case '}':
    case '|': case '\\': case '^': case '[': case ']': case '"': case '`':
        return true;
    case '+':
        return inPath;
    default:
        return false;
    }
}

void appendEncoded(QByteArray *out, QStringView text, bool inPath)
{
    static const char hex[] = "0123456789ABCDEF";
    // Whole code points are needed here, since half of a surrogate pair has no UTF-8 form. "ã"
    // (U+00E3) has the bytes C3 A3 and becomes "%C3%A3".
    const QList<uint> codes = text.toUcs4();
    for (const uint value : codes) {
        const auto code = char32_t(value);
        if (!mustEscape(code, inPath)) {
            out->append(char(code));
            continue;
        }
        const QByteArray bytes = QString::fromUcs4(&code, 1).toUtf8();
        for (const char byte : bytes) {
            const auto bits = static_cast<unsigned char>(byte);
            out->append('%');
            out->append(hex[bits >> 4]);
            out->append(hex[bits & 0x0F]);
        }
    }
}

} // namespace

QByteArray encodeHitAddress(const QString &address)
{
    // scheme://host[:port] stays as it is; the path runs to the first "?".
    const qsizetype authorityStart = address.indexOf(QLatin1String("://"));
    const qsizetype searchFrom = authorityStart < 0 ? 0 : authorityStart + 3;
    const qsizetype queryStart = address.indexOf(QLatin1Char('?'), searchFrom);
    const qsizetype beforeQuery = queryStart < 0 ? address.size() : queryStart;
    qsizetype pathStart = address.indexOf(QLatin1Char('/'), searchFrom);
    if (pathStart < 0 || pathStart > beforeQuery)
        pathStart = beforeQuery;

    QByteArray out = address.left(pathStart).toUtf8();
    appendEncoded(&out, QStringView(address).mid(pathStart, beforeQuery - pathStart), true);
    if (queryStart >= 0) {
        out.append('?');
        // A further "?" inside the query passes unchanged, as mustEscape does not list it.
        appendEncoded(&out, QStringView(address).mid(queryStart + 1), false);
    }
    return out;
}

} // namespace telemetry
