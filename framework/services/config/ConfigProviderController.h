#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "framework/services/config/IConfigProvider.h"

#include <functional>

namespace Corvane::Framework {

/// Runs a provider's fetch against a time-out, and still delivers a result that comes after it.
class ConfigProviderController final : public Engine::Owner {
public:
    /// Initialises the provider.
    explicit ConfigProviderController(IConfigProvider& provider);

    /// `fetched` runs when values have arrived, however late. `stopped` runs once, when there is no point in waiting
    /// any longer: with true right after `fetched`, or with false after a failure or the time-out.
    void Fetch(std::function<void()> fetched, std::function<void(bool)> stopped, Engine::Seconds timeout);

private:
    class StopReport;

    static Engine::Task<> WaitFor(std::function<bool()> condition);
    Engine::Task<> RunFetch(std::function<void()> fetched, StopReport report);
    Engine::Task<bool> AskProvider(StopReport* report);

    IConfigProvider& _configProvider;
    bool _providerStarted;
};

} // namespace Corvane::Framework
