#pragma once

#include "engine/core/Random.h"

namespace Tamberlo::Game {

namespace ListExtension {

/// `Shuffle(items)` with the game's shared generator, and `Shuffle(random, items)` with another.
using Engine::Random::Shuffle;

} // namespace ListExtension

} // namespace Tamberlo::Game
