#include "engine/ui/Popup.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/popups/PopupComponent.h"
#include "game/level/flow/LevelAnalytics.h"
#include "game/level/popups/DelayedInterstitial.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

/// The brief notice of a failure in the first stage, where trying again is free and counts as a new start.
class FastFailPopup : public PopupComponent {
public:
    void Start() override {
        ShowInterstitialAfterFailure();
        LevelAnalytics::RecordFailure();
        GetPopup().HideStarted.Add(this, &FastFailPopup::OnPopupHided);
    }

private:
    void OnPopupHided() {
        EventController::Invoke<EventMessage::OnPopupFailHide>();
        if (Flags().AdAlgorithm <= 1) {
            AdController::TryShowInterstitial("SubLevelFail");
        }
        AnalyticCore::Instance().CastLevelStart(GameState::Instance().CurrentLevel());
    }
};

ENGINE_COMPONENT(FastFailPopup);

} // namespace Tamberlo::Game
