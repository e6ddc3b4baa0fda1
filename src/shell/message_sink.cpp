/*
 * Holds the process-wide pointer to the sink in use, which stays the caller's property; while it
 * is null, messages go to a silent sink.
 */
#include "message_sink.h"

namespace shell {
namespace {
class SilentSink : public MessageSink {
public:
    void show(const UserMessage &) override {}
};
SilentSink g_silent;
MessageSink *g_sink = nullptr;
} // namespace

MessageSink &messageSink() { return g_sink ? *g_sink : g_silent; }

MessageSink *setMessageSink(MessageSink *sink)
{
    MessageSink *previous = g_sink;
    g_sink = sink;
    return previous;
}

} // namespace shell
