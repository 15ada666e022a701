/*
 * Decides when a banner is on screen. Show records the wish in _isShowing, possibly before
 * initialization or before an ad is loaded, and Init or OnAdLoaded picks it up later. Changes of
 * the context and of the right to change state go through Refresh, which hides or shows as needed.
 */
#include "framework/services/ads/AbstractBannerAd.h"

#include "framework/services/runtime/Events.h"

namespace Corvane::Framework {

AbstractBannerAd::AbstractBannerAd(AdModuleSetup setup) : AbstractAd(std::move(setup), AdFormat::Banner, 2000ms) {}

void AbstractBannerAd::Init() {
    InternalInit();
    _initialized = true;
    // A Show before this point only set the flag, so it is repeated now that the banner is
    // initialized.
    if (_isShowing) {
        Show();
    } else {
        Hide();
    }
}

void AbstractBannerAd::SetAllowed(bool allowed) {
    if (!std::exchange(_allowed, allowed) && allowed) {
        Load();
    }
}

void AbstractBannerAd::SetCanChangeState(bool canChange) {
    _canChangeState = canChange;
    Refresh();
}

void AbstractBannerAd::SetVisibleByContext(bool visible) {
    _visibleByContext = visible;
    Refresh();
}

void AbstractBannerAd::Refresh() {
    // Hiding does not depend on _canChangeState, which holds back only a new show.
    if (_isShowing && !MayAppear()) {
        Hide();
    } else if (!_isShowing && _canChangeState) {
        Show();
    }
}

void AbstractBannerAd::Show() {
    if (!MayAppear()) {
        return;
    }
    _isShowing = true;
    if (_initialized) {
        CheckConsentAndRun([this] {
            // The banner may have been hidden while the consent was awaited.
            if (_isShowing) {
                DoShow();
            }
        });
    }
}

void AbstractBannerAd::Hide() {
    EventDispatcher::Dispatch(BannerHiddenEvent{});
    _isShowing = false;
    InternalHide();
}

void AbstractBannerAd::OnAdLoaded(const AdImpressionInfo& adInfo) {
    // Set before DoShow, which would otherwise start another load.
    _loaded = true;
    AbstractAd::OnAdLoaded(adInfo);
    if (_isShowing && MayAppear()) {
        DoShow();
    }
}

void AbstractBannerAd::OnAdLoadFailed() {
    // Lets the retry load again, since DoLoad returns early while this is true.
    _loaded = false;
    AbstractAd::OnAdLoadFailed();
}

void AbstractBannerAd::DoShow() {
    EventDispatcher::Dispatch(BannerShownEvent{});
    if (_loaded) {
        InternalShow();
    } else {
        // _isShowing stays set, so OnAdLoaded comes back here once the ad arrives.
        Load();
    }
}

} // namespace Corvane::Framework
