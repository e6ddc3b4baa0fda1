#pragma once

#include <QString>

namespace shell {

/// Shows the Portuguese messages for the text of a failed post or apply of
/// cached updates and always returns true; after a deadlock the application
/// ends. Reads the year database on a connection of its own when the text
/// calls for it.
bool Tratar_Erro(const QString &errorText);

} // namespace shell
