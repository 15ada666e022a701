/*
 * Sets the login button to start the social login and then close the popup at once.
 */
#include "game/core/popups/FBPopup.h"

#include "game/services/social/FBController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(FBPopup);

void FBPopup::OnEnable() {
    _loginBt->SetAction(this, [this] {
        FBController::Instance().Login();
        GetPopup().HideAtOnce();
    });
}

} // namespace Tamberlo::Game
