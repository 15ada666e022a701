#pragma once

#include "engine/core/Owner.h"
#include "framework/services/ads/IAdService.h"
#include "framework/services/policy/PolicyAnalytics.h"

namespace Corvane::Framework {

/// Asks the player to rate the game: in the store's own flow, or first in the five-star popup.
class StoreReviewService final : public Engine::Owner {
public:
    static constexpr int LowestGoodRating = 4;

    /// Either may be null.
    StoreReviewService(IAdService* adService, IStoreReviewAnalyticsTracker* analyticsTracker)
        : _adService(adService), _analyticsTracker(analyticsTracker) {}

    /// The stars last given in the popup; 0 for none.
    static int Rating();
    static void SetRating(int rating);

    /// With the popup asked for, a player who has given a good rating is left in peace.
    void ShowReviewDialog(bool showIntermediatePopup);
    void ShowNativeReviewDialog();

private:
    IAdService* _adService;
    IStoreReviewAnalyticsTracker* _analyticsTracker;
};

} // namespace Corvane::Framework
