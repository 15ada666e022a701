#pragma once

#include "backend/client/message/QuorinObject.h"
#include "backend/services/config/QuorinConfigLoader.h"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace Corvane::Quorin {

/// Loads a project's remote configuration, one load at a time, and keeps the result. How the first load went is
/// reported to analytics. For the main thread; it must outlive the tasks that await it.
class QuorinConfigLoadingService final {
public:
    using Values = std::optional<QuorinObject>;
    using LoadingStatistics = Framework::Analytics::QuorinConfigLoadingStatistics;

    explicit QuorinConfigLoadingService(std::string projectID);

    /// Nothing before a load has succeeded.
    const Values& Config() const { return _config; }
    const LoadingStatistics& Statistics() const { return _statistics; }
    bool Loading() const { return !_currentLoad.expired(); }

    /// Gives what is kept, or the outcome of the load under way, or else loads, once there is a backend context. The
    /// token ends the waits, but not a request that has been sent.
    Engine::Task<Values> Load(QuorinObject additionalRequestParams, std::stop_token cancellation = {});

    /// Forgets the configuration and gives up the load under way, so that the next Load asks again.
    void Reset();
    /// Stops counting the load under way as running, without cancelling it.
    void Dispose() { _currentLoad.reset(); }

private:
    /// Held by the task of a load, so that the load counts as over however that task ends.
    struct RunningLoad {
        bool cancelled = false;
    };

    Engine::Task<> RunLoad(QuorinObject additionalRequestParams, std::stop_token cancellation);
    void TrackStats();

    const std::string _projectID;
    LoadingStatistics _statistics;
    Values _config;
    std::optional<QuorinConfigLoader> _loader;
    std::weak_ptr<RunningLoad> _currentLoad;
    int _loadsBegun = 0;
    bool _statisticsSent = false;
};

} // namespace Corvane::Quorin
