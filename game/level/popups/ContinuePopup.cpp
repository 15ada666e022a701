/*
 * Offers three ways out of a failed stage: a rewarded video, coins or a restart. The first two end
 * in Continue, which announces the hidden popup, records the event and closes. Each way first
 * checks that the popup is not already closing, so a second tap or a late video result has no
 * effect.
 */
#include "game/level/popups/ContinuePopup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/popups/NoMoneyPopup.h"
#include "game/level/flow/LevelAnalytics.h"
#include "game/level/popups/WinPopup.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

void ContinuePopup::Describe(Engine::Fields& fields) {
    fields.Required("adContinueBt", _adContinueBt);
    fields.Required("moneyContinueBt", _moneyContinueBt).Required("restartBt", _restartBt);
}

void ContinuePopup::Start() {
    _adContinueBt->SetAction(
        this, [this] { AdController::ShowRewardedVideo("SubLevelFail", Guard(&ContinuePopup::OnRewardAdComplete)); });
    _moneyContinueBt->SetAction(this, &ContinuePopup::OnMoneyContinueClick);
    _restartBt->SetAction(this, &ContinuePopup::OnRestartClick);
    // The coin button is shown only if the coins suffice when the popup starts.
    _moneyContinueBt->Object().SetActive(CanAfford());
}

int ContinuePopup::Price() {
    return SecretCollectionController::Instance().GetLevelContinuePrice();
}

bool ContinuePopup::CanAfford() {
    return Currency::Instance().IsEnough(Price());
}

bool ContinuePopup::IsClosing() const {
    return GetPopup().IsHiding();
}

void ContinuePopup::Restart() {
    if (!IsClosing()) {
        // False says that the restart does not come from the end of the level, so LevelEnder also
        // hides the choice buttons.
        Bus().OnRestartLevelClick.Send(false);
        GetPopup().HideAtOnce();
    }
}

void ContinuePopup::OnMoneyContinueClick() {
    if (IsClosing()) {
        return;
    }
    // Checked again at the tap, as the balance may have changed since the button was shown.
    if (CanAfford()) {
        Continue();
        Currency::Instance().Remove(Price(), "LevelFail");
    } else {
        DebugLog("[FailPopup] OnMoneyContinueClick (TimeScale set to 0)");
        Engine::Time::SetScale(0); // That popup lets the time run again.
        Engine::Popup::Show(NoMoneyPopup::Name);
    }
}

void ContinuePopup::OnRewardAdComplete(bool result) {
    // A video that was not completed leaves the popup open, and the player can choose again.
    if (result && !IsClosing()) {
        WinPopup::NoteRewardedWatched();
        DebugLog("[FailPopup] OnRewardedAdComplete");
        Continue();
    }
}

// The story is already back at the failed stage, behind this popup.
void ContinuePopup::Continue() {
    EventController::Invoke<EventMessage::OnPopupFailHide>();
    LevelAnalytics::RecordContinue();
    GetPopup().HideAtOnce();
}

} // namespace Tamberlo::Game
