#pragma once

namespace platform {

/// Where TZ is unset and the C library then looks at its zone file again on
/// every local-time conversion (glibc stats /etc/localtime each time, which
/// the database driver pays on every TIMESTAMP it reads), names that file in
/// TZ once so the zone is read a single time. Changes nothing elsewhere, nor
/// when TZ is already set. Call first thing in main(), before any thread starts.
void fixLocalTimeZone();

} // namespace platform
