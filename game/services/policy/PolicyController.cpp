/*
 * Asks for approval of the privacy policy through a queued popup, once the policy service is
 * ready. The flag _waitingForPolicy spans the whole check, so repeated calls start no second one.
 */
#include "game/services/policy/PolicyController.h"

#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/ui/Popup.h"
#include "framework/services/policy/PolicyService.h"
#include "game/core/DebugLog.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

#include <utility>

namespace Tamberlo::Game {

PolicyController& PolicyController::Instance() {
    return Engine::Global<PolicyController>();
}

void PolicyController::CheckPolicy() {
    if (!std::exchange(_waitingForPolicy, true)) {
        Run(AskUnlessApproved());
    }
}

Engine::Task<> PolicyController::AskUnlessApproved() {
    // The service may not exist yet, so each poll tests the pointer before asking it.
    co_await Engine::WaitUntil(
        [] { return AdController::PolicyService() && AdController::PolicyService()->Initialized(); });
    if (AdController::PolicyService()->PolicyApproved()) {
        _waitingForPolicy = false;
        DebugLog("[PolicyController] Policy already approved.");
        co_return;
    }
    DebugLog("[PolicyController] Policy not approved. Showing popup.");
    AnalyticCore::Instance().CastPolicyInteract("Show popup");
    // The flag stays set while the popup is pending; StopWaitForPolicy must clear it before
    // CheckPolicy can ask again.
    Engine::Popup::Show("PopupPolicy", {.queued = true});
}

} // namespace Tamberlo::Game
