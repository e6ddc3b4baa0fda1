#pragma once

#include <QString>

namespace shell {

/// Version of the program as "a.b.c.d" (major, minor, release, build).
QString GetBuildInfo();

/// File name of the program's executable as it is built.
QString nomeDoExecutavel();

} // namespace shell
