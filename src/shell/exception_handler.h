#pragma once

#include <exception>
#include <functional>

namespace shell {

/// Hands a caught exception to the application's translator. Code that
/// catches on the user's behalf (a window that failed to open, say) calls
/// this so the error is shown rather than lost. Until the application sets
/// its own, the error's text goes to the message sink as it is.
void handleException(const std::exception &error);
void setExceptionHandler(std::function<void(const std::exception &)> handler);

} // namespace shell
