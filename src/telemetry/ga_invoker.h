#pragma once

#include <QList>
#include <memory>

namespace telemetry {

class ICommand;

/// Runs queued hit commands (`TGoogleAnalyticsInvoker`). Each command builds
/// its hit here, on the caller's thread, and hands a copy to the sending
/// thread; Execute never waits for the network.
class TGoogleAnalyticsInvoker {
public:
    TGoogleAnalyticsInvoker &Add(std::shared_ptr<ICommand> command);
    TGoogleAnalyticsInvoker &Execute();

private:
    QList<std::shared_ptr<ICommand>> m_commands;
};

} // namespace telemetry
