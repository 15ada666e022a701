#pragma once

#include <string>

namespace Tamberlo::Game {

/// What the lobby's start button and the level selector do alike before they start a level.
namespace LevelLaunch {

/// Under ad algorithm 2, every start but the first of a run tries an interstitial. `logs` says so in the log.
void TryStartAd(const std::string& placement, bool logs);

/// False, with a word to the player, for a level that is not open yet.
bool CheckOpened(int level);

/// False, with a word to the player, for a level that has no content yet.
bool CheckExists(int level);

} // namespace LevelLaunch

} // namespace Tamberlo::Game
