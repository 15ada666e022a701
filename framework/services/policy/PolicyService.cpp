/*
 * Reads the stored approval when constructed and, if there is none, waits for the consent request
 * to end before it settles whether the player must be asked. A granted consent takes the same path
 * as a direct approval, through SetPolicyApproved.
 */
#include "framework/services/policy/PolicyService.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "framework/services/runtime/SharedPrefs.h"

namespace Corvane::Framework {
namespace {
constexpr auto PREFS_POLICY_APPROVED = "PolicyApproved";
}

// `_initialized` copies `_policyApproved`, so the latter has to stay declared first.
PolicyService::PolicyService(IPolicyAnalyticsTracker* analyticsTracker, const IAdService& adService)
    : _analyticsTracker(analyticsTracker),
      _policyApproved(SharedPrefs::GetInt(PREFS_POLICY_APPROVED) == 1),
      _initialized(_policyApproved) {
    if (!_policyApproved) {
        Run(WaitForConsent(&adService.Consent()));
    }
}

void PolicyService::SetPolicyApproved() {
    if (_policyApproved) {
        return;
    }
    // A tracker that throws must not keep the approval from being stored.
    try {
        if (_analyticsTracker) {
            _analyticsTracker->TrackPolicyApproved();
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Error tracking policy approved analytics event: {}", error.what());
    }
    SharedPrefs::SetInt(PREFS_POLICY_APPROVED, 1);
    // After a failed save the approval still holds for this session.
    if (!SharedPrefs::Instance().Save()) {
        Engine::Log::Error("Error setting policy approved prefs: they could not be saved");
    }
    _policyApproved = true;
    _tapListener.reset();
}

Engine::Task<> PolicyService::WaitForConsent(const IConsentStatusHolder* consent) {
    co_await Engine::WaitUntil([consent] { return consent->ConsentStatusReady(); });
    if (consent->ConsentGranted()) {
        SetPolicyApproved();
    }
    _initialized = true;
    // The cast gives null for a null tracker and for one that takes no taps. The second test
    // covers an approval given above or during the wait.
    if (auto* tapTracker = dynamic_cast<IPolicyTapAnalyticsTracker*>(_analyticsTracker);
        tapTracker && !_policyApproved) {
        _tapListener.emplace(*tapTracker);
    }
}

} // namespace Corvane::Framework
