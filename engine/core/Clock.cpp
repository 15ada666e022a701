#include "engine/core/Clock.h"

#include "engine/core/RealTimeHold.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace Engine {

namespace {

class DeviceRealTime final : public RealTimeSource {
public:
    Seconds Monotonic() const override { return SystemClock().Monotonic(); }
    void WaitForNoHold(Seconds limit) override { RealTimeHold::WaitForNone(limit); }
};

} // namespace

std::shared_ptr<RealTimeSource> RealTimeSource::Device() {
    return std::make_shared<DeviceRealTime>();
}

Seconds SystemClock::Monotonic() const {
    return std::chrono::steady_clock::now().time_since_epoch();
}

UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::LocalOffset(UtcTime moment) const {
    const std::time_t unixSeconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&unixSeconds, &local) ? local.tm_gmtoff : 0);
}

void SystemClock::WaitForFrame(Seconds period) {
    const Seconds now = Monotonic();
    _frameDue = std::max(_frameDue + period, now);
    std::this_thread::sleep_for(_frameDue - now);
}

UtcTime VirtualClock::UtcNow() const {
    return _start.load() + std::chrono::round<UtcTime::duration>(_elapsed.load());
}

void VirtualClock::WaitForFrame(Seconds period) {
    // Paced as the system clock is: a frame is due a period after the last, so the first is due at once, and the work
    // of a frame counts towards its period.
    const Seconds now = _real->Monotonic();
    _frameDue = std::max(_frameDue + period, now);
    _real->WaitForNoHold(_frameDue - now);
    // Without a hold the frame comes early, and the next is due a period after it.
    _frameDue = std::min(_frameDue, _real->Monotonic());
    Advance(period);
}

void VirtualClock::ShiftDate(Seconds shift) {
    _start = _start.load() + std::chrono::round<UtcTime::duration>(shift);
}

} // namespace Engine
