#include "game/services/startup/RateAppController.h"

#include "engine/core/Log.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

void RateAppController::ShowRateAppDialog() {
    Engine::Log::Info("[RateAppDialogController] ShowRateAppDialog");
    AnalyticCore::Instance().CastRateUs("shown");
}

} // namespace Tamberlo::Game
