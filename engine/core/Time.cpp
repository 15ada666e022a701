/*
 * Keeps the game's frame times in one shared state and takes them from a clock that can be
 * replaced. BeginFrame reads the clock once and derives both deltas and both sums; the getters
 * return those stored values, so they agree until its next call. The date and the zone offset are
 * asked of the clock directly.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Global.h"

#include <algorithm>

namespace Engine::Time {

namespace {

constexpr int DefaultFrameRate = 60;

// After a stall or a pause the game goes on where it was.
constexpr Seconds LongestDelta{1.0 / 3};

struct State {
    SystemClock systemClock;
    Clock* clock = &systemClock;
    // Reads through clock, so it must stay declared after it: members are initialised in this
    // order.
    Seconds start = clock->Monotonic();
    Seconds game{}, delta{}, real{}, realDelta{};
    float scale = 1;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
};

} // namespace

Seconds Game() {
    return Global<State>().game;
}

Seconds Delta() {
    return Global<State>().delta;
}

Seconds Real() {
    return Global<State>().real;
}

Seconds RealDelta() {
    return Global<State>().realDelta;
}

float Scale() {
    return Global<State>().scale;
}

void SetScale(float scale) {
    Global<State>().scale = std::max(0.0F, scale);
}

std::int64_t FrameCount() {
    return Global<State>().frameCount;
}

int TargetFrameRate() {
    return Global<State>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Global<State>().targetFrameRate = framesPerSecond;
}

UtcTime UtcNow() {
    return Global<State>().clock->UtcNow();
}

std::int64_t UnixSeconds() {
    return std::chrono::floor<std::chrono::seconds>(UtcNow()).time_since_epoch().count();
}

std::chrono::seconds LocalOffset(UtcTime moment) {
    return Global<State>().clock->LocalOffset(moment);
}

void UseClock(Clock& clock) {
    State& state = Global<State>();
    state.clock = &clock;
    // Real time goes on without a jump: at 5 s of real time and a new clock that reads 100 s, the
    // start becomes 95 s.
    state.start = clock.Monotonic() - state.real;
}

void WaitForFrame() {
    const State& state = Global<State>();
    state.clock->WaitForFrame(Seconds(1.0 / (state.targetFrameRate > 0 ? state.targetFrameRate : DefaultFrameRate)));
}

void BeginFrame() {
    State& state = Global<State>();
    const Seconds now = state.clock->Monotonic() - state.start;
    state.realDelta = now - state.real;
    state.real = now;
    // A stall of 2 s at scale 0.5 adds about 0.17 s of game time, while realDelta keeps the full 2
    // s.
    state.delta = std::min(state.realDelta, LongestDelta) * state.scale;
    state.game += state.delta;
    ++state.frameCount;
}

} // namespace Engine::Time
