#pragma once

#include <QString>

namespace platform {

/// Whether a file can be read (or changed) by nobody but its owner, as a
/// file holding a secret must be. False for a missing file.
bool onlyOwnerCanAccess(const QString &path);

} // namespace platform
