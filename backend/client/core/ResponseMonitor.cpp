#include "backend/client/core/ResponseMonitor.h"

#include "backend/client/locator/QuorinServices.h"
#include "engine/core/Waits.h"

namespace Corvane::Quorin {
namespace {

constexpr std::chrono::milliseconds MAX_RESPONSE_MILLISECONDS{3000};
constexpr Engine::Seconds CheckInterval = 1s;

} // namespace

ResponseMonitor::ResponseMonitor(std::shared_ptr<QuorinAnalyticsTracker> analytics)
    : _analytics(std::move(analytics)), _stopwatch(QuorinServices::FuzzyStopwatchFactory().Create()) {
    _stopwatch->Start();
}

void ResponseMonitor::Add(int requestId, const std::string& messageType) {
    if (messageType == "user.login") {
        return;
    }
    _items[requestId] = {_stopwatch->Elapsed(), messageType};
    if (!_checkLoop.IsRunning()) {
        _checkLoop = Run(CheckLoop());
    }
}

void ResponseMonitor::Remove(int requestId, const std::string& messageType) {
    const auto item = _items.extract(requestId);
    if (item && item.mapped().MessageType != messageType) {
        _analytics->TrackEvent(
            "Wrong response type",
            {{"request_id", requestId}, {"request_type", item.mapped().MessageType}, {"response_type", messageType}});
    }
}

void ResponseMonitor::Stop() {
    _items.clear();
    _checkLoop.Stop();
}

Engine::Task<> ResponseMonitor::CheckLoop() {
    while (!_items.empty()) {
        co_await Engine::RealDelay(CheckInterval);
        // Ids grow with time, so the oldest request is the first.
        while (!_items.empty() && _stopwatch->Elapsed() - _items.begin()->second.Time > MAX_RESPONSE_MILLISECONDS) {
            const auto item = _items.extract(_items.begin());
            _analytics->TrackEvent("Response not found",
                                   {{"request_id", item.key()}, {"message_type", item.mapped().MessageType}});
        }
    }
}

} // namespace Corvane::Quorin
