#pragma once

#include <functional>

namespace controls {

/// The system beep the controls give on a refused key or value.
void beep();

/// Replaces what beep() does (tests count beeps); returns the previous
/// handler. An empty handler restores the system beep.
using BeepHandler = std::function<void()>;
BeepHandler setBeepHandler(BeepHandler handler);

} // namespace controls
