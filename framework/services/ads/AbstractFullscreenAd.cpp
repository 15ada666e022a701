/*
 * Ends a fullscreen show in the same way whether it failed or was closed: the showing flag is
 * cleared, game time is restored and the next load begins. The derived class sets the flag and
 * stops time before it calls InvokeInternalShow.
 */
#include "framework/services/ads/AbstractFullscreenAd.h"

#include "framework/services/consent/AdTimeScaleController.h"

namespace Corvane::Framework {

AbstractFullscreenAd::AbstractFullscreenAd(AdModuleSetup setup, AdFormat adFormat)
    : AbstractAd(std::move(setup), adFormat, 4000ms) {}

void AbstractFullscreenAd::Init() {
    _initialized = true;
    DoLoad();
}

void AbstractFullscreenAd::OnAdShowFailed(const std::string& error) {
    _logger.Log("OnAdShowFailed: " + error);
    EndShow();
    DoLoad();
}

void AbstractFullscreenAd::OnAdClosed(const AdImpressionInfo& adInfo) {
    _logger.Log("OnAdClosed");
    EndShow();
    DoLoad();
    if (_statusTracker) {
        _statusTracker->TrackAdClosed(AdShownAnalyticsEventProperties(adInfo));
    }
}

bool AbstractFullscreenAd::InvokeInternalShow() {
    // Reported before the attempt, so a show that fails to start counts as called too.
    if (_statusTracker) {
        _statusTracker->TrackAdCalled(
            AdShownAnalyticsEventProperties(AdImpressionInfo{.AdFormat = _adFormat, .Placement = _placement}));
    }
    return InternalShow(_placement);
}

void AbstractFullscreenAd::EndShow() {
    _isShowing = false;
    AdTimeScaleController::Restore();
}

} // namespace Corvane::Framework
