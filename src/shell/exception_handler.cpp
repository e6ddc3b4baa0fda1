/*
 * Holds one process-wide handler slot that each call reads afresh, so a later installation
 * replaces the earlier one and an empty function brings back the plain message.
 */
#include "exception_handler.h"

#include "message_sink.h"

#include <QString>

namespace shell {
namespace {
std::function<void(const std::exception &)> g_handler;
} // namespace

void handleException(const std::exception &error)
{
    if (g_handler) {
        g_handler(error);
        return;
    }
    messageSink().show({QStringLiteral("Atenção"), QString::fromUtf8(error.what()), MessageIcon::Information});
}

void setExceptionHandler(std::function<void(const std::exception &)> handler) { g_handler = std::move(handler); }

} // namespace shell
