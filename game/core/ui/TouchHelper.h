#pragma once

#include "engine/ui/Input.h"

#include <vector>

namespace Tamberlo::Game {

namespace TouchHelper {

/// A copy of the fingers on the screen.
inline std::vector<Engine::Touch> GetTouches() {
    return Engine::Input::Touches();
}

} // namespace TouchHelper

} // namespace Tamberlo::Game
