#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>

namespace Engine {

/// Waits for the next frame.
class [[nodiscard]] NextFrame final : public Wait {
public:
    bool IsOver() override { return Time::FrameCount() > _frame; }

private:
    std::int64_t _frame = Time::FrameCount();
};

/// Waits for a span on the clock that Now reads, and at least for the next frame.
template <Seconds (*Now)()>
class [[nodiscard]] TimedWait final : public Wait {
public:
    explicit TimedWait(Seconds span) : _end(Now() + span - RoundingSlack) {}
    bool IsOver() override { return _nextFrame.IsOver() && Now() >= _end; }

private:
    static constexpr Seconds RoundingSlack{1e-6};

    Seconds _end;
    NextFrame _nextFrame;
};

/// Waits in game time, which follows the time scale and stands still at 0.
using Delay = TimedWait<Time::Game>;

/// Waits in real time.
using RealDelay = TimedWait<Time::Real>;

/// Waits until the condition holds; not at all when it already does.
class [[nodiscard]] WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

} // namespace Engine
