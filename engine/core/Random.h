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

template <class Items>
void Shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
        std::swap(items[i], items[Range(0, i + 1)]);
    }
}

} // namespace Engine::Random
