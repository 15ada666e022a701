#include "game/level/popups/ContinuePopup.h"
#include "game/level/popups/DelayedInterstitial.h"

namespace Tamberlo::Game {

/// The continue popup that waits for as long as the player likes, and shows its interstitial when it opens.
class FailPopupNew : public ContinuePopup {
public:
    void Start() override {
        ShowInterstitialAfterFailure();
        ContinuePopup::Start();
    }
};

ENGINE_COMPONENT(FailPopupNew);

} // namespace Tamberlo::Game
