/*
 * Draws numbers and ids from one shared, locked generator; a seed repeats them if the calls come
 * in the same order.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

#include <fmt/format.h>

#include <mutex>
#include <random>

namespace Engine::Random {

namespace {

struct State {
    std::mutex mutex;
    std::mt19937_64 generator{std::uint64_t{std::random_device()()} << 32 | std::random_device()()};
};

std::uint64_t Next() {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    return state.generator();
}

} // namespace

void Seed(std::uint64_t seed) {
    State& state = Global<State>();
    const std::lock_guard lock(state.mutex);
    state.generator.seed(seed);
}

// The standard distributions are avoided: what they make of a seed differs between standard libraries.
int Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as max - min can overflow an int. With -2 and 3 the width is 5, and a draw of
    // 13 gives -2 + 3 = 1; max itself is never returned.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % width));
}

float Range(float min, float max) {
    // The top 24 bits, which a float holds exactly, scaled to 0 up to just below 1.
    return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24F;
}

std::string Uuid() {
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    // The fixed 4 marks a random UUID, and 0x8000 over 14 random bits sets its variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

} // namespace Engine::Random
