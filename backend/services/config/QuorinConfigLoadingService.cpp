/*
 * Runs configuration loads and keeps the result, with concurrent callers sharing one load. Load
 * starts RunLoad if there is neither a result nor a load under way, then waits for whichever load
 * is current. RunLoad owns a RunningLoad, whose expiry marks the load as over, and a number that
 * tells it whether a later load has begun.
 */
#include "backend/services/config/QuorinConfigLoadingService.h"

#include "backend/client/locator/PackageInfo.h"
#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Waits.h"

#include <utility>

namespace Corvane::Quorin {

using LoadingState = QuorinConfigLoadingStatistics::LoadingState;

QuorinConfigLoadingService::QuorinConfigLoadingService(std::string projectID)
    : _projectID(std::move(projectID)), _statistics(PackageInfo::VERSION_NAME) {}

Engine::Task<QuorinConfigLoadingService::Values> QuorinConfigLoadingService::Load(QuorinObject additionalRequestParams,
                                                                                  std::stop_token cancellation) {
    // A failed load leaves _config empty, so the next call after it asks the server again.
    if (!_config && !Loading()) {
        co_await RunLoad(std::move(additionalRequestParams), cancellation);
    }
    // A load that was given up gets the outcome of the one that took its place.
    co_await Engine::WaitUntil([&] { return _config || !Loading() || cancellation.stop_requested(); });
    co_return _config;
}

void QuorinConfigLoadingService::Reset() {
    // Detaching the load makes Loading() false at once, so a new one can begin while the old task
    // is still waiting.
    if (const auto load = std::exchange(_currentLoad, {}).lock()) {
        load->cancelled = true;
    }
    _config.reset();
}

Engine::Task<> QuorinConfigLoadingService::RunLoad(QuorinObject additionalRequestParams, std::stop_token cancellation) {
    const auto load = std::make_shared<RunningLoad>();
    _currentLoad = load;
    // The number is fixed when the lambda is made: load 1 finds itself superseded once load 2 has
    // raised _loadsBegun to 2.
    const auto isSuperseded = [this, number = ++_loadsBegun] { return number != _loadsBegun; };
    const auto isCancelled = [&] { return load->cancelled || cancellation.stop_requested(); };
    _statistics.SetState(LoadingState::Initialization);

    if (!_loader) {
        co_await Engine::WaitUntil([&] { return QuorinServices::IsInitialized() || isCancelled(); });
        // Tested before cancellation, because a superseded load must leave the statistics to its
        // successor.
        if (isSuperseded()) {
            co_return;
        }
        if (isCancelled()) {
            _statistics.SetState(LoadingState::Cancelled);
            TrackStats();
            co_return;
        }
        // Kept for later loads, which therefore skip the wait for the services.
        _loader.emplace(_projectID, QuorinServices::ApplicationInfo());
    }

    _statistics.SetState(LoadingState::Loading);
    Values loaded = co_await _loader->Load(std::move(additionalRequestParams), &_statistics);
    if (!isSuperseded()) {
        _config = std::move(loaded);
        _statistics.Success = _config.has_value();
        _statistics.SetState(LoadingState::Finished);
        TrackStats();
    }
}

void QuorinConfigLoadingService::TrackStats() {
    // The order matters: while the services are missing the flag stays unset, so a load cancelled
    // that early leaves the single report to a later one.
    if (QuorinServices::IsInitialized() && !std::exchange(_statisticsSent, true)) {
        QuorinServices::Analytics().GetTracker(0)->TrackQuorinConfigLoadingStats(_statistics);
    }
}

} // namespace Corvane::Quorin
