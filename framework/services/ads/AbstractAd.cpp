/*
 * Keeps trying to load an ad until one is ready. DoLoad arms a retry and starts the load; a
 * success stops the retry and resets the delay, while a failure leaves the retry to call DoLoad
 * again. The derived class must set _initialized first, or DoLoad does nothing.
 */
#include "framework/services/ads/AbstractAd.h"

#include "engine/core/Waits.h"

#include <algorithm>

namespace Corvane::Framework {

// The cast gives null for a missing tracker and for one that takes no status reports, and the
// handlers then skip reporting.
AbstractAd::AbstractAd(AdModuleSetup setup, AdFormat adFormat, std::chrono::milliseconds maxRetryDelay)
    : _adFormat(adFormat),
      _adUnitId(std::move(setup.adUnitId)),
      _statusTracker(dynamic_cast<IAdStatusAnalyticsTracker*>(setup.analyticsTracker)),
      _logger(setup.logCategory),
      _consentService(setup.consentService),
      _maxRetryDelay(maxRetryDelay) {}

void AbstractAd::OnAdLoaded(const AdImpressionInfo& adInfo) {
    _logger.Log("OnAdLoaded");
    if (_statusTracker) {
        _statusTracker->TrackAdLoaded(AdAnalyticsEventProperties(adInfo));
    }
    _retryDelay = FirstRetryDelay;
    _retry.Stop();
}

void AbstractAd::OnAdLoadFailed() {
    _logger.Log("OnAdLoadFailed");
    StartRetryDelay();
}

void AbstractAd::OnAdClicked(const AdImpressionInfo& adInfo) {
    if (_statusTracker) {
        _statusTracker->TrackAdClicked(AdAnalyticsEventProperties(adInfo));
    }
}

void AbstractAd::DoLoad() {
    if (!_initialized) {
        _logger.Log("Load - Not initialized yet. Not loading");
        return;
    }
    _logger.Log("Load");
    // Clears the earlier wait, which may be the very task that is calling, since StartRetryDelay
    // arms nothing while one runs.
    _retry.Stop();
    if (InternalGetReady()) {
        _logger.Log("Ad is ready - no need to start loading");
        return;
    }
    // Armed before the attempt, so that a load that never answers is tried again too.
    StartRetryDelay();
    InvokeInternalLoad();
}

void AbstractAd::CheckConsentAndRun(std::function<void()> action) {
    if (!_consentService || _consentService->ConsentResolved()) {
        action();
    } else {
        _consentService->RequestConsentInformation(this, std::move(action));
    }
}

void AbstractAd::InvokeInternalLoad() {
    try {
        if (InternalLoad()) {
            return;
        }
    } catch (const std::exception& error) {
        _logger.Log(error.what());
    }
    // A refused start and an exception are handled like a failure that the SDK reports.
    OnAdLoadFailed();
}

void AbstractAd::StartRetryDelay() {
    // A failure after DoLoad finds the retry already armed, so one attempt doubles the delay only
    // once.
    if (_retry.IsRunning()) {
        return;
    }
    // With a limit of 4000 ms, the waits are 1000, 2000, 4000 and then 4000 again until a load
    // succeeds.
    const auto delay = std::exchange(_retryDelay, std::min(2 * _retryDelay, _maxRetryDelay));
    _logger.Log("retryDelay = {}ms", delay.count());
    _retry = Run(LoadAfter(delay));
}

Engine::Task<> AbstractAd::LoadAfter(std::chrono::milliseconds delay) {
    co_await Engine::Delay(delay);
    DoLoad();
}

} // namespace Corvane::Framework
