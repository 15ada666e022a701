#pragma once

#include "engine/core/Owner.h"
#include "platform/IReachabilityVerifier.h"

namespace Platform {

/// Follows the device's network, and takes the outcome of each test from the settings: "fail" is no answer, and
/// "cancel" the wrong one.
class DesktopReachability final : public IReachabilityVerifier, private Engine::Owner {
public:
    DesktopReachability() { Run(KeepVerifying()); }

    InternetStatus Status() const override;

private:
    Engine::Task<> KeepVerifying();

    InternetStatus _verdict = InternetStatus::PendingVerification;
};

} // namespace Platform
