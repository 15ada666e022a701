/*
 * Shows the review dialog through a StoreReviewService held in engine-global storage, then reports
 * it to analytics.
 */
#include "game/services/startup/RateAppController.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "framework/services/policy/StoreReviewService.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

namespace {

struct Review {
    Corvane::Framework::StoreReviewService service{AdController::AdService(), nullptr};
};

} // namespace

void RateAppController::ShowRateAppDialog() {
    Engine::Log::Info("[RateAppDialogController] ShowRateAppDialog");
    Engine::Global<Review>().service.ShowReviewDialog(true);
    // Sent once ShowReviewDialog returns, with no result consulted, so it counts dialogs requested
    // and not ratings given.
    AnalyticCore::Instance().CastRateUs("shown");
}

} // namespace Tamberlo::Game
