#pragma once

#include "game/level/flow/GameEventReceiver.h"

#include <string>

namespace Tamberlo::Game {

/// Turns the game events of the choice buttons and of the level's story into bus messages.
class LevelEventCatcher : public GameEventReceiver {
private:
    void OnGameEvent(const std::string& eventName) override;

    bool _lastChooseIsCorrect = false;
};

} // namespace Tamberlo::Game
