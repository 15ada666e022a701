#pragma once

namespace Tamberlo::Game {

/// Covers the screen until the lobby has loaded.
void ShowShutter();

/// Covers the screen, with a progress bar, until the current level has loaded.
void ShowLevelLoadingShutter();

} // namespace Tamberlo::Game
