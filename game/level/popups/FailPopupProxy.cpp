#include "engine/ui/Popup.h"
#include "game/core/DebugLog.h"
#include "game/core/popups/PopupComponent.h"
#include "game/level/popups/DelayedInterstitial.h"

namespace Tamberlo::Game {

/// Opens the continue popup that goes with the ad rules, and closes itself.
class FailPopupProxy : public PopupComponent {
public:
    void Start() override {
        const std::string_view name = AdsFollowPopups() ? "PopupFailCounterNew" : "PopupFailCounterOld";
        Engine::Popup::Show(name);
        DebugLog("[FailPopupProxy] Showed -> {}", name);
        GetPopup().Hide();
    }
};

ENGINE_COMPONENT(FailPopupProxy);

} // namespace Tamberlo::Game
