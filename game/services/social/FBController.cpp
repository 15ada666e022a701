#include "game/services/social/FBController.h"

#include "game/core/GameFlags.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(FBController);

// There is no social provider to sign in with.

bool FBController::CanShowButton() const {
    return Flags().FbBtActive && _isInProcess;
}

void FBController::Login() {}

} // namespace Tamberlo::Game
