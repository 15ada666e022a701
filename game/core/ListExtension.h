#pragma once

#include "engine/core/Random.h"

#include <iterator>
#include <utility>

namespace Tamberlo::Game {

namespace ListExtension {

/// Shuffles in place, from the last item down. `random(n)` draws a number from 0 to n - 1.
template <class Items, class Generator>
void Shuffle(Generator&& random, Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::swap(items[random(count)], items[count - 1]);
    }
}

/// The same with the game's shared generator.
using Engine::Random::Shuffle;

} // namespace ListExtension

} // namespace Tamberlo::Game
