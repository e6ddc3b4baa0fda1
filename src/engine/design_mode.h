#pragma once

#include <QString>

namespace engine {

/// True when the second command-line argument is exactly "design": the
/// engine then shows the failures it catches instead of swallowing them.
bool designMode();
/// Shows a caught failure in design mode (on the main thread, whatever the
/// calling thread); does nothing otherwise.
void mostrarExcecao(const QString &text);

} // namespace engine
