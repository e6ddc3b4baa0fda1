#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

/// Windows ANSI code page 1252, the single-byte text of the product's INI
/// files, legacy record files and formatting helpers.
namespace ansi {

/// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value,
/// as Windows does, so every byte round-trips.
QString decode(const QByteArray &bytes);

/// Encodes to Windows-1252. A character the code page lacks becomes
/// `replacement`; `ok` (when given) turns false when that happened.
QByteArray encode(const QString &text, bool *ok = nullptr, char replacement = '?');

/// Windows-1252 bytes of well-formed UTF-8 text, into `out`, as the
/// database engine's WIN1252 has them: false (`out` then undefined) when a
/// character has no byte there, the five the code page leaves undefined
/// included, or the text is not well-formed UTF-8.
bool encodeUtf8(QByteArrayView utf8, QByteArray *out);

/// True when every character of `text` has a Windows-1252 byte.
bool canEncode(const QString &text);

/// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(const QByteArray &bytes);

} // namespace ansi
} // namespace platform
