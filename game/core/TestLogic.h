#pragma once

#include "game/core/GameFlags.h"

namespace Tamberlo::Game {

/// The game's view of the remote configuration, whose values it copies into `Flags()`.
class TestLogic {
public:
    /// The target of a quest of the secret collection, from 1 to 6; 0 for any other.
    static int GetQuestValueByInd(int ind);
    /// The configuration's "debug", read anew at each call.
    static bool GetDebug();
};

} // namespace Tamberlo::Game
