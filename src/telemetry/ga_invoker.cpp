/*
 * Queues commands and runs them in the order they were added.
 */
#include "ga_invoker.h"

#include "ga_command.h"

namespace telemetry {

TGoogleAnalyticsInvoker &TGoogleAnalyticsInvoker::Add(std::shared_ptr<ICommand> command)
{
    m_commands.append(std::move(command));
    return *this;
}

TGoogleAnalyticsInvoker &TGoogleAnalyticsInvoker::Execute()
{
    // The queue is emptied first, so a command added during the run waits for the next Execute.
    const auto commands = std::exchange(m_commands, {});
    for (const auto &command : commands)
        command->Execute();
    return *this;
}

} // namespace telemetry
