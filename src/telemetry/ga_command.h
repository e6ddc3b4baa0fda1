#pragma once

#include "hit_params.h"

#include <QString>
#include <memory>

namespace telemetry {

class TGoogleAnalytics;

/// One hit ready to go (`ICommand`).
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// What every hit command shares: its parent client and the one way a hit is
/// built. The parent is only used while Execute runs, on the parent's thread;
/// what leaves for the network is a copy.
class TGoogleAnalyticsCommand : public ICommand, public std::enable_shared_from_this<TGoogleAnalyticsCommand> {
public:
    explicit TGoogleAnalyticsCommand(TGoogleAnalytics *parent) : m_parent(parent) {}

    /// The command, for the invoker.
    std::shared_ptr<ICommand> Send() { return shared_from_this(); }

protected:
    /// The common parameters, `en`, the command's own parameters, then the
    /// event parameters as "ep." + name, handed to the parent for sending.
    void sendHit(const QString &eventName, const HitParams &own, const HitParams &eventParams);

private:
    TGoogleAnalytics *m_parent;
};

} // namespace telemetry
