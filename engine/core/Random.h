#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

/// All randomness but that of keys and secrets, repeatable from a seed. For any thread.
namespace Engine::Random {

void Seed(std::uint64_t seed);

/// From min up to, but not including, max; min when the range is empty.
int Range(int min, int max);

/// From min to max.
float Range(float min, float max);

/// A version 4 UUID in its usual lower-case form.
std::string Uuid();

/// Shuffles in place, from the last item down. `random(n)` draws a number from 0 to n - 1.
template <class Items, class Generator>
void Shuffle(Generator&& random, Items& items) {
    for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
        std::swap(items[random(count)], items[count - 1]);
    }
}

/// The same with the shared generator.
template <class Items>
void Shuffle(Items& items) {
    Shuffle([](int count) { return Range(0, count); }, items);
}

} // namespace Engine::Random
