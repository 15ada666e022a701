/*
 * Delays interstitials past a popup's opening. The failure path checks the ad algorithm here,
 * while DelayedShowInterstitial leaves that check to its caller.
 */
#include "game/level/popups/DelayedInterstitial.h"

#include "engine/core/Owner.h"
#include "engine/core/Waits.h"
#include "game/core/GameFlags.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

namespace {

Engine::Task<> ShowAfter(Engine::Seconds delay) {
    co_await Engine::Delay(delay);
    // Failures come through here too, so they also use this placement name.
    AdController::TryShowInterstitial("WinPopup");
}

} // namespace

bool AdsFollowPopups() {
    return Flags().AdAlgorithm == 2;
}

void DelayedShowInterstitial(Engine::Seconds delay) {
    Engine::PersistentOwner().Run(ShowAfter(delay));
}

void ShowInterstitialAfterFailure() {
    if (AdsFollowPopups()) {
        DelayedShowInterstitial(300ms);
    }
}

} // namespace Tamberlo::Game
