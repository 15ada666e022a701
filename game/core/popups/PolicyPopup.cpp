/*
 * Freezes the game from `Start` until the popup has finished hiding, then restores the time scale
 * and ends the wait in `PolicyController`. Accepting records the approval first and starts the
 * hiding; the rest follows in `OnPopupHided`.
 */
#include "game/core/popups/PolicyPopup.h"

#include "game/core/DebugLog.h"
#include "game/core/GameState.h"
#include "game/core/Links.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/policy/PolicyController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(PolicyPopup);

namespace {

void ReadDocument(const char* interaction, Link link) {
    AnalyticCore::Instance().CastPolicyInteract(interaction);
    OpenLink(link);
}

} // namespace

void PolicyPopup::Describe(Engine::Fields& fields) {
    fields.Required("acceptButton", _acceptButton);
    fields.Required("policyButton", _policyButton).Required("tacButton", _tacButton);
}

void PolicyPopup::Start() {
    _policyButton->SetAction(this, [] { ReadDocument("Policy Clicked", Link::PrivacyPolicy); });
    _tacButton->SetAction(this, [] { ReadDocument("Tac Clicked", Link::Terms); });
    _acceptButton->SetAction(this, &PolicyPopup::Accept);
    GetPopup().ShowFinished.Add(this, &PolicyPopup::OnPopupShown);
    GetPopup().HideFinished.Add(this, &PolicyPopup::OnPopupHided);

    AnalyticCore::Instance().CastPolicyShown();
    DebugLog("[PolicyPopup] Start (TimeScale set to 0)");
    // From here on, `LateUpdate` sets the scale to 0 again at each of its calls.
    _timeScaleTrigger = true;
    Engine::Time::SetScale(0);
}

void PolicyPopup::LateUpdate() {
    // A level that starts behind the popup sets its own speed.
    if (_timeScaleTrigger) {
        Engine::Time::SetScale(0);
    }
}

void PolicyPopup::Accept() {
    // The approval is recorded before the ads permission is updated, so that the update can take
    // it into account.
    AdController::SetPolicyApproved();
    AdController::UpdateAdsAllowed();
    GetPopup().Hide();
}

void PolicyPopup::OnPopupShown() {
    DebugLog("[PolicyPopup] OnPopupShown (TimeScale set to 0)");
    Engine::Time::SetScale(0);
}

void PolicyPopup::OnPopupHided() {
    // Cleared before the restore; left set, the next `LateUpdate` would stop time again.
    _timeScaleTrigger = false;
    GameState::RestoreTimeScale();
    DebugLog("[PolicyPopup] OnPopupHided (TimeScale set to {})", Engine::Time::Scale());
    // Comes last, so whatever waits for the policy goes on with the time scale already restored.
    PolicyController::Instance().StopWaitForPolicy();
}

} // namespace Tamberlo::Game
