/*
 * Takes a request for an interstitial through its checks, the wait for consent and the show
 * itself, and answers the callback with true on close or false on refusal or failure. _isShowing
 * is set as soon as a request is accepted, so a second one is refused even while consent is
 * awaited. Game time stops in DoShow and goes on when the show ends.
 */
#include "framework/services/ads/AbstractInterstitialAd.h"

#include "framework/services/consent/AdTimeScaleController.h"
#include "framework/services/runtime/Events.h"
#include "framework/services/runtime/ValueText.h"

namespace Corvane::Framework {

void AbstractInterstitialAd::Init() {
    _logger.Log("Init");
    _initialized = true;
    if (_allowed) {
        DoLoad();
    } else {
        _logger.Log("Init - Not allowed");
    }
}

void AbstractInterstitialAd::SetAllowed(bool allowed) {
    if (!std::exchange(_allowed, allowed) && allowed && !IsReady()) {
        DoLoad();
    }
}

void AbstractInterstitialAd::SetTriggerOnAppUnpaused(bool trigger) {
    if (std::exchange(_triggerOnAppUnpaused, trigger) != trigger) {
        _logger.Log("TriggerOnAppUnpaused = {}", FlagText(trigger));
    }
}

bool AbstractInterstitialAd::Show(bool force, const std::string& location, InterstitialCallback callback) {
    _logger.Log("Show");
    if (_isShowing) {
        _logger.Log("Being shown already. Returning");
        // The callback of the running show is left alone, because it gets its answer when that
        // show ends.
        if (callback != _callback) {
            callback(false);
        }
        return false;
    }
    // Force skips only the interval; the ad must still be allowed and loaded.
    _isShowing = CheckCondition(force, true);
    if (_isShowing) {
        CheckConsentAndRun([this, location, callback] { DoShow(location, callback); });
    } else {
        callback(false);
    }
    // Read again, since a show that failed to start at once has already cleared the flag and
    // called back with false.
    return _isShowing;
}

void AbstractInterstitialAd::ResetTimer() {
    _viewedTime = Engine::Time::UtcNow();
}

void AbstractInterstitialAd::OnApplicationPause(bool pause) {
    if (std::exchange(_appPaused, pause) == pause) {
        return;
    }
    _logger.Log("OnApplicationPause pause = {}", FlagText(pause));
    if (pause) {
        return;
    }
    // The request is used up here, so it holds for one return, and the timer restarts before Show
    // is tried.
    if (std::exchange(_resetTimerOnAppUnpaused, false)) {
        ResetTimer();
    }
    if (!_triggerOnAppUnpaused || !_showOnAppUnpause || !Show("")) {
        _logger.Log("Unpause ad not shown");
        // An ad still marked as showing when the app returns is ended here, which also restores
        // game time.
        if (_isShowing) {
            EndShow();
        }
    }
    // Switching the trigger off thus lasts for a single return to the app.
    SetTriggerOnAppUnpaused(true);
}

void AbstractInterstitialAd::OnAdLoaded(const AdImpressionInfo& adInfo) {
    AbstractFullscreenAd::OnAdLoaded(adInfo);
    EventDispatcher::Dispatch(InterstitialAdReadyEvent{});
}

void AbstractInterstitialAd::OnAdOpened(const AdImpressionInfo& adInfo) {
    if (_statusTracker) {
        _statusTracker->TrackAdShown(AdShownAnalyticsEventProperties(adInfo));
    }
}

void AbstractInterstitialAd::OnAdShowFailed(const std::string& error) {
    AbstractFullscreenAd::OnAdShowFailed(error);
    // Taken out before the call, so that the callback can start a show that stores a new one.
    std::exchange(_callback, {})(false);
}

void AbstractInterstitialAd::OnAdClosed(const AdImpressionInfo& adInfo) {
    AbstractFullscreenAd::OnAdClosed(adInfo);
    std::exchange(_callback, {})(true);
    // The interval counts from the close, not from the opening.
    ResetTimer();
}

bool AbstractInterstitialAd::CheckCondition(bool ignoreTimeout, bool loadIfNeeded) {
    if (!_allowed) {
        _logger.Log("CheckCondition - Not allowed");
        return false;
    }
    const bool ready = IsReady();
    if (ready && (ignoreTimeout || IntervalPassed())) {
        return true;
    }
    _logger.Log(ready ? "timeout - not showing" : "not ready");
    if (loadIfNeeded) {
        DoLoad();
    }
    return false;
}

bool AbstractInterstitialAd::IntervalPassed() {
    using std::chrono::seconds;
    const seconds interval(_showIntervalSeconds);
    // With no earlier ad, the interval counts as passed. With 45 set, 44.9 seconds are cut to 44
    // and do not pass.
    const seconds passed = _viewedTime ? duration_cast<seconds>(Engine::Time::UtcNow() - *_viewedTime) : interval;
    _logger.Log("Time passed: {} / {} seconds", passed.count(), interval.count());
    return passed >= interval;
}

void AbstractInterstitialAd::DoShow(const std::string& placement, InterstitialCallback callback) {
    _logger.Log("DoShow " + placement);
    AdTimeScaleController::Zero();
    _placement = placement;
    // Stored before the attempt, since a failed start calls it right away.
    _callback = std::move(callback);
    if (!InvokeInternalShow()) {
        OnAdShowFailed("Failed to show ad");
    }
}

} // namespace Corvane::Framework
