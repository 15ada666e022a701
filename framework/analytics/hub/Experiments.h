#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

namespace Corvane::Framework {
class Config;
}

namespace Corvane::Framework::Analytics {

class BasicAnalyticsTracker;

/// Every key of the configuration that names an experiment, with the player's group: a text, or null.
Engine::Json ReadExperiments(const Config& config);

/// Reports, once per install and only in its first session, which experiments the player was put into.
class TestsActivationService : public Engine::Owner {
public:
    explicit TestsActivationService(BasicAnalyticsTracker& hub) : _hub(hub) {}

    void Start(int sessionId, Config& config);
    /// Gives up a report that is still waiting for the start-up gate or the fetch.
    void Stop() { _wait.Stop(); }

private:
    Engine::Task<> SendWhenFetched(Engine::Ref<Config> config);
    void DoSendTestsActivationEvent(const Config& config);

    BasicAnalyticsTracker& _hub;
    Engine::TaskHandle _wait;
};

namespace QuorinTestsService {

/// After the first session, marks the backend's own activation as over.
void Initialize(int sessionId);

} // namespace QuorinTestsService

} // namespace Corvane::Framework::Analytics
