#include "game/services/ads/AdController.h"

#include "engine/ui/Popup.h"

namespace Tamberlo::Game {

// There is no ad service, so there is nothing to show or to switch.

void AdController::UpdateAdsAllowed() {}
void AdController::DisableAds() {}
void AdController::EnableTriggerOnAppUnpaused() {}
void AdController::DisableTriggerOnAppUnpaused() {}
void AdController::SetBannerVisibleByContext(bool /*visible*/) {}
void AdController::SetPolicyApproved() {}
void AdController::ShowDebugView() {}

bool AdController::HasAdService() {
    return false;
}

bool AdController::TryShowInterstitial(const std::string& /*location*/, ResultCallback /*callback*/) {
    return false;
}

bool AdController::RewardedVideoIsReady() {
    return false;
}

bool AdController::ShowRewardedVideo(const std::string& /*location*/, ResultCallback callback) {
    if (callback) {
        callback(false);
    }
    Engine::Popup::Show("PopupAdsFail1");
    return false;
}

} // namespace Tamberlo::Game
