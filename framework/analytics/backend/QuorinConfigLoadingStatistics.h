#pragma once

#include "engine/core/Time.h"

#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Framework::Analytics {

/// The steps of one loading of the remote configuration, timed from the construction of this record.
class QuorinConfigLoadingStatistics {
public:
    enum class LoadingState { NotStarted, Initialization, Loading, Finished, Cancelled };

    struct StateChange {
        LoadingState State = LoadingState::NotStarted;
        Engine::Seconds Time{};
    };

    /// Takes the version name of the backend client that does the loading.
    explicit QuorinConfigLoadingStatistics(std::string_view packageVersionName)
        : PackageVersionName(packageVersionName) {}

    void SetState(LoadingState state) { _changes.push_back({state, Engine::Time::Real() - _start}); }

    const std::vector<StateChange>& StateChanges() const { return _changes; }
    LoadingState State() const { return Current().State; }
    Engine::Seconds CurrentStateTime() const { return Current().Time; }

    int FireCount = 0; ///< The number of this report, given by whoever receives it.
    std::string PackageVersionName;
    bool Success = false;
    std::string ClientImplementation;

private:
    StateChange Current() const { return _changes.empty() ? StateChange{} : _changes.back(); }

    Engine::Seconds _start = Engine::Time::Real();
    std::vector<StateChange> _changes;
};

constexpr std::string_view ToString(QuorinConfigLoadingStatistics::LoadingState state) {
    constexpr std::string_view names[]{"NotStarted", "Initialization", "Loading", "Finished", "Cancelled"};
    return names[static_cast<int>(state)];
}

} // namespace Corvane::Framework::Analytics
