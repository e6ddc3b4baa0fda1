#pragma once

// Inside the platform layer only: it brings the client's own header along.
#include <QList>
#include <QString>

#include <ibase.h>

namespace platform {

/// fb_interpret, or the same function taken from a client library loaded by
/// name.
using InterpretFn = ISC_LONG(ISC_EXPORT *)(ISC_SCHAR *, unsigned int, const ISC_STATUS **);

/// The messages of a client status vector, one a line, as the client words
/// them; empty without an interpreter.
QString statusText(InterpretFn interpret, const ISC_STATUS *status);

/// The error codes of a client status vector (335544xxx), in order.
QList<qint64> statusCodes(const ISC_STATUS *status);

} // namespace platform
