#pragma once

#include "engine/core/Owner.h"
#include "framework/services/ads/IAdService.h"
#include "framework/services/policy/PolicyAnalytics.h"
#include "framework/services/policy/PolicyTapListener.h"

#include <optional>

namespace Corvane::Framework {

/// Keeps whether the player has approved the privacy policy. Consenting to ads counts as approving it.
class PolicyService final : public Engine::Owner {
public:
    /// The tracker may be null. It and the ad service must outlive this one.
    PolicyService(IPolicyAnalyticsTracker* analyticsTracker, const IAdService& adService);

    /// False until it is known whether the game has to ask.
    bool Initialized() const { return _initialized; }
    bool PolicyApproved() const { return _policyApproved; }
    void SetPolicyApproved();

private:
    Engine::Task<> WaitForConsent(const IConsentStatusHolder* consent);

    IPolicyAnalyticsTracker* _analyticsTracker;
    bool _policyApproved;
    bool _initialized;
    std::optional<PolicyTapListener> _tapListener;
};

} // namespace Corvane::Framework
