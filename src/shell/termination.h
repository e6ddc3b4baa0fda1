#pragma once

#include <functional>

namespace shell {

/// Asks the application to end once the current handler has finished.
void requestTermination();
bool terminationRequested();
/// The window layer says how to end the application (tests leave it unset).
void setTerminationHandler(std::function<void()> handler);
/// Forgets an earlier request (tests that provoke one).
void resetTerminationRequest();

} // namespace shell
