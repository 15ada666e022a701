#pragma once

#include "engine/core/Time.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <utility>

namespace Engine {

/// The source behind Time.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Seconds Monotonic() const = 0;
    virtual UtcTime UtcNow() const = 0;
    virtual std::chrono::seconds LocalOffset(UtcTime moment) const = 0;

    /// Lets the rest of one frame period pass.
    virtual void WaitForFrame(Seconds period) = 0;
};

/// The device's clock.
class SystemClock final : public Clock {
public:
    Seconds Monotonic() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds LocalOffset(UtcTime moment) const override;
    void WaitForFrame(Seconds period) override;

private:
    Seconds _frameDue{};
};

/// The real time that a VirtualClock keeps pace with.
class RealTimeSource {
public:
    virtual ~RealTimeSource() = default;

    /// The device's.
    static std::shared_ptr<RealTimeSource> Device();

    virtual Seconds Monotonic() const = 0;

    /// Blocks until no RealTimeHold is left, but no longer than the limit.
    virtual void WaitForNoHold(Seconds limit) = 0;
};

/// A clock that moves by one period a frame, as fast as the machine allows, and at real speed while a RealTimeHold
/// exists.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(UtcTime start, std::shared_ptr<RealTimeSource> real = RealTimeSource::Device())
        : _start(start), _real(std::move(real)) {}

    Seconds Monotonic() const override { return _elapsed; }
    UtcTime UtcNow() const override;
    std::chrono::seconds LocalOffset(UtcTime) const override { return _localOffset; }
    void WaitForFrame(Seconds period) override;

    /// Lets time pass without frames, as it does while the game is away.
    void Advance(Seconds span) { _elapsed = _elapsed.load() + span; }

    /// Moves the date alone, as a player who sets the device's clock does.
    void ShiftDate(Seconds shift);

    void SetLocalOffset(std::chrono::seconds offset) { _localOffset = offset; }

private:
    std::atomic<UtcTime> _start;
    std::atomic<Seconds> _elapsed{};
    std::atomic<std::chrono::seconds> _localOffset{};
    std::shared_ptr<RealTimeSource> _real;
    Seconds _frameDue{}; ///< On the real clock.
};

} // namespace Engine
