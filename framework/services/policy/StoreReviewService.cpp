/*
 * Chooses between the game's own rating popup and the store's dialog. The popup comes back here to
 * store the rating and, for a good one, to open the store's dialog, which runs as a coroutine
 * whose errors are only logged.
 */
#include "framework/services/policy/StoreReviewService.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/services/policy/StoreReviewPopup.h"
#include "platform/IStoreReviewSdk.h"
#include "platform/Sdk.h"

namespace Corvane::Framework {
namespace {

constexpr auto PREFS_RATING = "StoreReviewService.Rating";

Engine::Task<> ShowGooglePlayReviewDialog() {
    constexpr std::string_view Prefix = "[StoreReviewService] ShowGooglePlayReviewDialog";
    Engine::Log::Info("{}", Prefix);
    auto& sdk = Platform::Sdk<Platform::IStoreReviewSdk>();
    // Both calls give an error or nothing, and the launch is tried only after a request without an
    // error.
    if (const auto requestError = co_await sdk.RequestReviewFlow()) {
        Engine::Log::Error("{} RequestReviewFlow failed: {}", Prefix, *requestError);
    } else if (const auto launchError = co_await sdk.LaunchReviewFlow()) {
        Engine::Log::Error("{} LaunchReviewFlow failed: {}", Prefix, *launchError);
    }
}

} // namespace

int StoreReviewService::Rating() {
    return Engine::Prefs::GetInt(PREFS_RATING);
}

void StoreReviewService::SetRating(int rating) {
    Engine::Prefs::SetInt(PREFS_RATING, rating);
}

void StoreReviewService::ShowReviewDialog(bool showIntermediatePopup) {
    // A good rating ends only the requests that go through the popup; a lower one lets the player
    // be asked again.
    if (showIntermediatePopup && Rating() >= LowestGoodRating) {
        return;
    }
    if (_analyticsTracker) {
        _analyticsTracker->TrackStoreReview();
    }
    // The store's dialog also steps in when the popup cannot be shown.
    if (!showIntermediatePopup || !StoreReviewPopup::Show(*this)) {
        ShowNativeReviewDialog();
    }
}

void StoreReviewService::ShowNativeReviewDialog() {
    if (_adService) {
        // The dialog can pause the app, and coming back from it should not set off an
        // interstitial.
        _adService->Interstitial().SetTriggerOnAppUnpaused(false);
    }
    Run(ShowGooglePlayReviewDialog());
}

} // namespace Corvane::Framework
