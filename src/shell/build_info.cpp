/*
 * Returns the version and executable name set by build-time macros.
 */
#include "build_info.h"

namespace shell {

QString GetBuildInfo() { return QStringLiteral(KALDE_VERSION); }

QString nomeDoExecutavel() { return QStringLiteral(KALDE_EXECUTABLE_NAME); }

} // namespace shell
