#pragma once

#include "engine/core/Time.h"

namespace Tamberlo::Game {

/// Whether the ad rules place interstitials after the win and fail popups open, instead of when they close.
bool AdsFollowPopups();

/// Asks for that interstitial after a span of game time, even if the popup has gone by then.
void DelayedShowInterstitial(Engine::Seconds delay);

/// The same for a fail popup, where the ad rules want it.
void ShowInterstitialAfterFailure();

} // namespace Tamberlo::Game
