/*
 * Takes a provider through its start and a fetch, with a deadline that limits how long the caller
 * is kept waiting, not how long the provider may take. One report object travels through the whole
 * run: both waits use it, and the end of the run sends the outcome through it. Exceptions are
 * logged and count as a failed fetch.
 */
#include "framework/services/config/ConfigProviderController.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <memory>
#include <optional>

namespace Corvane::Framework {

/// The one report that the wait is over, and the moment by which it is due.
class ConfigProviderController::StopReport {
public:
    StopReport(std::function<void(bool)> callback, Engine::Seconds timeout)
        : _callback(std::move(callback)), _deadline(Engine::Time::Real() + timeout) {}

    void Send(bool fetched) {
        // The callback is emptied before it is called, so later sends do nothing. With a 5 second
        // time-out and values after 8, false goes out at 5 and the true at 8 is dropped.
        if (const auto callback = std::exchange(_callback, nullptr)) {
            callback(fetched);
        }
    }

    /// Waits for the condition without limit, reporting a failure on the way if the deadline passes first.
    Engine::Task<> Await(std::function<bool()> condition) {
        // Both waits share the deadline set at construction: if initialisation takes 3 of 5
        // seconds, the fetch has 2 left.
        co_await WaitFor([&] { return condition() || Engine::Time::Real() >= _deadline; });
        // Checking again lets a condition that comes true on the same poll as the deadline count
        // as in time.
        if (!condition()) {
            Send(false);
            co_await WaitFor(condition);
        }
    }

private:
    std::function<void(bool)> _callback;
    Engine::Seconds _deadline;
};

ConfigProviderController::ConfigProviderController(IConfigProvider& provider)
    : _configProvider(provider), _providerStarted(Engine::Log::Guarded([&] { provider.Initialize(nullptr); })) {}

void ConfigProviderController::Fetch(std::function<void()> fetched, std::function<void(bool)> stopped,
                                     Engine::Seconds timeout) {
    Run(RunFetch(std::move(fetched), StopReport(std::move(stopped), timeout)));
}

Engine::Task<> ConfigProviderController::WaitFor(std::function<bool()> condition) {
    while (!condition()) {
        co_await Engine::Delay(20ms);
    }
}

Engine::Task<> ConfigProviderController::RunFetch(std::function<void()> fetched, StopReport report) {
    bool success = false;
    try {
        if (_providerStarted && co_await AskProvider(&report)) {
            // Success is set only after this returns, so an exception thrown by the callback is
            // reported as false.
            fetched();
            success = true;
        }
    } catch (...) {
        Engine::Log::Exception(std::current_exception());
    }
    report.Send(success);
}

Engine::Task<bool> ConfigProviderController::AskProvider(StopReport* report) {
    co_await report->Await([this] { return _configProvider.Initialized(); });
    if (!_configProvider.Available()) {
        co_return false;
    }
    // The empty optional means no answer yet, as distinct from a false one. Sharing it keeps it
    // alive for a provider that answers after this coroutine is gone.
    const auto result = std::make_shared<std::optional<bool>>();
    _configProvider.Fetch([result](bool success) { *result = success; });
    co_await report->Await([&] { return result->has_value(); });
    co_return **result;
}

} // namespace Corvane::Framework
