#pragma once

#include "engine/core/Owner.h"
#include "engine/core/Time.h"

#include <functional>

namespace Corvane::Quorin {

/// Ticks once for each period of real time, but only while game time runs: the ticks that a pause held up come
/// together after it.
class CatchUpTimer : public Engine::Owner {
public:
    CatchUpTimer(Engine::Seconds interval, std::function<void()> onTick)
        : _interval(interval), _onTick(std::move(onTick)) {}

    bool IsRunning() const { return _loop.IsRunning(); }

    /// Does nothing while the timer runs.
    void Start();
    void Stop() { _loop.Stop(); }

private:
    Engine::Task<> Loop();

    const Engine::Seconds _interval;
    const std::function<void()> _onTick;
    Engine::TaskHandle _loop;
};

} // namespace Corvane::Quorin
