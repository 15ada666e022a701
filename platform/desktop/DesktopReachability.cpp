/*
 * Tells how far the internet can be reached, by joining two sources. A task that runs as long as
 * the object keeps the verdict of the latest test, and Status puts the device's own view of the
 * network before it.
 */
#include "platform/desktop/DesktopReachability.h"

#include "engine/core/Device.h"
#include "engine/core/Waits.h"
#include "platform/desktop/Answer.h"

namespace Platform {
namespace {

constexpr auto TestInterval = 15s;

bool HasNetwork() {
    return Engine::Device::GetReachability() != Engine::Reachability::NotReachable;
}

InternetStatus VerdictOn(Outcome outcome) {
    switch (outcome) {
    case Outcome::Ok: return InternetStatus::NetVerified;
    case Outcome::Cancel: return InternetStatus::Mismatch;
    case Outcome::Fail: break;
    }
    return InternetStatus::Error;
}

} // namespace

InternetStatus DesktopReachability::Status() const {
    // Asks the device afresh, so a lost network shows at once, even before the task has noticed
    // it.
    return HasNetwork() ? _verdict : InternetStatus::Offline;
}

Engine::Task<> DesktopReachability::KeepVerifying() {
    while (true) {
        if (!HasNetwork()) {
            // Drops the old verdict, so that after a return the status is pending until a new test
            // answers. A repeated test on a steady network leaves the former verdict standing
            // meanwhile.
            _verdict = InternetStatus::PendingVerification;
            co_await Engine::WaitUntil(HasNetwork);
        }
        _verdict = VerdictOn(co_await Answer("reachability.verify"));
        Engine::RealDelay interval(TestInterval);
        // Ends early when the network goes, so that the next round resets the verdict without
        // waiting out the 15 seconds.
        co_await Engine::WaitUntil([&] { return !HasNetwork() || interval.IsOver(); });
    }
}

} // namespace Platform
