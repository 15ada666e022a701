#pragma once

#include "engine/core/Task.h"
#include "game/level/content/LevelsData.h"

#include <optional>

// The three places that hold a level-links table. Each gives nothing when it has no usable one.

namespace Tamberlo::Game {

/// The copy of the last download, in the data folder.
std::optional<LevelsData> TryReadSavedLevelLinks();

/// The copy that came with the app.
Engine::Task<std::optional<LevelsData>> ReadLevelLinksSA();

/// The content server's. A usable one replaces the saved copy.
Engine::Task<std::optional<LevelsData>> GetLevelDataFromCDN();

} // namespace Tamberlo::Game
