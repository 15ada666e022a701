#include "game/services/policy/PolicyController.h"

#include "engine/core/Global.h"

namespace Tamberlo::Game {

PolicyController& PolicyController::Instance() {
    return Engine::Global<PolicyController>();
}

void PolicyController::CheckPolicy() {
    // There is no policy service, so the check stays pending.
    _waitingForPolicy = true;
}

} // namespace Tamberlo::Game
