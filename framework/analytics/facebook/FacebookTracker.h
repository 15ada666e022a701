#pragma once

#include "engine/core/Owner.h"
#include "framework/analytics/hub/Capabilities.h"
#include "framework/services/purchasing/PurchaseAnalytics.h"
#include "framework/services/runtime/IOnApplicationPauseListener.h"

namespace Corvane::Framework::Analytics {

/// The social module: it tells the social network when the app starts or comes back, and when a trial begins.
class FacebookTracker final : public Engine::Owner,
                              public IAnalyticsTrackerModule,
                              public IOnApplicationPauseListener,
                              public IPurchasingAnalyticsTracker {
public:
    FacebookTracker();

    void OnApplicationPause(bool pause) override;
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties& trial) override;

    void TrackPurchase(const PurchaseAnalyticsProperties&) override {}
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}
};

} // namespace Corvane::Framework::Analytics
