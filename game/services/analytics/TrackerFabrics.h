#pragma once

#include "framework/analytics/adjust/AdjustTracker.h"
#include "framework/analytics/amplitude/AmplitudeTracker.h"

#include <memory>
#include <string>

// The trackers that need this game's keys and tokens, which are the settings under "analytics".

namespace Tamberlo::Game {

namespace AdjustTrackerFabric {

std::shared_ptr<Corvane::Framework::Analytics::AdjustTracker> CreateAdjustTracker();

// The tokens of the subscription popup's two events; an empty one sends nothing.
std::string FirstActivateButton();
std::string FirstWindowDisplay();

} // namespace AdjustTrackerFabric

namespace AmplitudeTrackerFabric {

/// On a first run it sends nothing until the configuration has switched it on.
std::shared_ptr<Corvane::Framework::Analytics::AmplitudeTracker> CreateAmplitudeTracker();

} // namespace AmplitudeTrackerFabric

} // namespace Tamberlo::Game
