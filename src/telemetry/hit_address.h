#pragma once

#include <QByteArray>
#include <QString>

namespace telemetry {

/// Percent-encodes a whole hit address as the collection service has always
/// received it: in the path and in the query, blanks, control characters,
/// characters from code 128 on and * < > # % { } | \ ^ [ ] " ` become "%" and
/// two upper-case hexadecimal digits per UTF-8 byte (in the path "+" too);
/// everything else, "=", "&" and "," included, passes unchanged. Values are
/// joined unencoded before this, so the service sees them as they are.
QByteArray encodeHitAddress(const QString &address);

} // namespace telemetry
