/*
 * Holds the steps before a level start: an ad attempt, and two checks that show a popup when they
 * refuse. They are separate calls, so each caller picks its checks and their order.
 */
#include "game/meta/lobby/LevelLaunch.h"

#include "engine/core/Log.h"
#include "engine/ui/Popup.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/popups/PopupComingSoon.h"
#include "game/level/content/BundleHolder.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

void LevelLaunch::TryStartAd(const std::string& placement, bool logs) {
    GameFlags& flags = Flags();
    if (flags.AdAlgorithm != 2) {
        return;
    }
    if (logs) {
        Engine::Log::Info("\tAdAlgorithm = 2, isColdStart = {}", flags.isColdStart);
    }
    if (!flags.isColdStart) {
        AdController::TryShowInterstitial(placement);
    }
    // Cleared after the test above, so the first call under algorithm 2 only uses up the cold
    // start and the second tries the ad. Under other algorithms the flag is left alone.
    flags.isColdStart = false;
}

bool LevelLaunch::CheckOpened(int level) {
    const bool opened = level <= GameState::Instance().LastOpenedLevel();
    if (!opened) {
        Engine::Popup::Show("PopupLevelLocked");
    }
    return opened;
}

bool LevelLaunch::CheckExists(int level) {
    const bool exists = BundleHolder::CanSelect(level);
    if (!exists) {
        Engine::Popup::Show(PopupComingSoon::Name);
    }
    return exists;
}

} // namespace Tamberlo::Game
