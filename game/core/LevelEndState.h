#pragma once

namespace Tamberlo::Game {

/// Where the player goes when a level ends.
enum class LevelEndState { NEXT, STAY, REPEAT, EXIT };

} // namespace Tamberlo::Game
