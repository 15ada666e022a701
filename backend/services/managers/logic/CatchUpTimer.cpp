#include "backend/services/managers/logic/CatchUpTimer.h"

#include "engine/core/Waits.h"

namespace Corvane::Quorin {

void CatchUpTimer::Start() {
    if (!IsRunning()) {
        _loop = Run(Loop());
    }
}

Engine::Task<> CatchUpTimer::Loop() {
    // The two clocks add up their frames with different rounding, which must not put a tick off by a period.
    constexpr Engine::Seconds Slack = 1ms;
    Engine::Seconds nextTick = Engine::Time::Real() + _interval - Slack;
    while (true) {
        co_await Engine::Delay(_interval);
        // A copy, which still tells that a tick has destroyed the timer.
        const Engine::TaskHandle loop = _loop;
        while (loop.IsRunning() && nextTick <= Engine::Time::Real()) {
            nextTick += _interval;
            _onTick();
        }
        if (!loop.IsRunning()) {
            co_return;
        }
    }
}

} // namespace Corvane::Quorin
