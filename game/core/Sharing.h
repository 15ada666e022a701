#pragma once

#include <string>

namespace Tamberlo::Game {

/// Opens the system's share sheet with an invitation to the game. `location` is for analytics.
void ShareGame(const std::string& location, const std::string& title = "Lomberry 2");

} // namespace Tamberlo::Game
