/*
 * Hands out one shared tracker for each context and points them all at a new hub when it changes.
 * The mutex guards the map and the hub pointer together.
 */
#include "backend/client/analytics/QuorinAnalyticsService.h"

namespace Corvane::Quorin {

std::shared_ptr<QuorinAnalyticsTracker> QuorinAnalyticsService::GetTracker(int contextId) {
    const std::lock_guard lock(_mutex);
    auto& tracker = _trackers[contextId];
    if (!tracker) {
        tracker = std::make_shared<QuorinAnalyticsTracker>(contextId, _externalTracker, _errorsTracker);
    }
    return tracker;
}

void QuorinAnalyticsService::SetTracker(IQuorinCommunicatorAnalyticsTracker* externalTracker) {
    std::unique_lock lock(_mutex);
    _externalTracker = externalTracker;
    // Trackers made before this point are in the copy, and later ones are built with the new hub,
    // so none keeps the old one.
    const auto trackers = _trackers;
    lock.unlock(); // The hub is called next, and may ask for a tracker itself.
    for (const auto& [contextId, tracker] : trackers) {
        tracker->SetExternalTracker(externalTracker);
    }
}

} // namespace Corvane::Quorin
