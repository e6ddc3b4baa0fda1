/*
 * Keeps a process-wide request to end the program and passes each request on to the handler, if
 * one is set.
 */
#include "termination.h"

namespace shell {
namespace {
bool g_requested = false;
std::function<void()> g_handler;
} // namespace

void requestTermination()
{
    // Set before the handler runs, so the handler already sees the request.
    g_requested = true;
    if (g_handler)
        g_handler();
}

bool terminationRequested() { return g_requested; }
void setTerminationHandler(std::function<void()> handler) { g_handler = std::move(handler); }
void resetTerminationRequest() { g_requested = false; }

} // namespace shell
