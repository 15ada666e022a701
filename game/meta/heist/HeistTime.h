#pragma once

#include "engine/core/Time.h"

#include <string>

namespace Tamberlo::Game {

/// The word that follows the span's whole days, or its hours beyond them; empty for none.
std::string DaysPostfix(Engine::Seconds span);
std::string HoursPostfix(Engine::Seconds span);

/// A wait as the heist shows it: in days or hours rounded up, and in its last hour in minutes and seconds.
std::string HeistTimeText(Engine::Seconds span);

} // namespace Tamberlo::Game
