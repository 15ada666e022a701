#pragma once

#include "engine/core/Owner.h"
#include "framework/analytics/adjust/AdjustTokens.h"
#include "framework/analytics/adjust/AdsTracker.h"
#include "framework/analytics/adjust/AttributionService.h"
#include "framework/analytics/adjust/CommonPropertiesService.h"
#include "framework/analytics/adjust/DailyUserLifetimeService.h"
#include "framework/analytics/adjust/PurchasingTracker.h"
#include "framework/analytics/hub/Capabilities.h"
#include "framework/services/consent/IConsentService.h"
#include "framework/services/notifications/INotificationsAnalyticsTracker.h"
#include "framework/services/runtime/NoStackLogger.h"
#include "platform/IAttributionSdk.h"

#include <string>

namespace Corvane::Framework::Analytics {

/// The attribution module. It sends an event only under one of its tokens, so the hub's named events end here, and it
/// holds an install's first session back until the player's tracking authorization and consent are known.
class AdjustTracker final : public Engine::Owner,
                            public IAnalyticsTrackerModule,
                            public IEventAnalyticsTracker,
                            public ICommonEventPropertiesTracker,
                            public IUserIdAnalyticsTracker,
                            public IAttributionAnalyticsSource,
                            public IABTestsAnalyticsTracker,
                            public ITestsActivationAnalyticsTracker,
                            public ILevelProgressAnalyticsTracker,
                            public IAdStatusAnalyticsTracker,
                            public IAdRevenueAnalyticsTracker,
                            public IAdAvailableTracker,
                            public IAdSdkInitializedTracker,
                            public IConsentTracker,
                            public INotificationsAnalyticsTracker,
                            public IPurchasingAnalyticsTracker {
public:
    AdjustTracker();

    /// A change takes effect with the next event.
    AdjustTokens& Tokens() { return _tokens; }
    /// Starts the SDK. Call it once.
    void Initialize(const std::string& appToken);

    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    void TrackEvent(const std::string& eventToken, const Engine::Json& properties) override;

    void SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) override;
    void SetUserId(const std::string& id) override { _userId = id; }
    void SetPushToken(const std::string& token) override;
    void RegisterAttributionTracker(IAttributionReceiver& receiver) override;
    void TrackConsentStatus(ConsentStatus status) override;
    void TrackTestsActivationEvent(const Engine::Json& properties) override;

    void TrackLevelStarted(const LevelStartedAnalyticsProperties& level) override;
    void TrackLevelCompleted(const LevelCompletedAnalyticsProperties& level) override;
    void TrackLevelFailed(const LevelFailedAnalyticsProperties& level) override;

    void TrackAdSdkInitialized() override { _ads.TrackAdSdkInitialized(); }
    void TrackAdAvailable(AdFormat format) override { _ads.TrackAdAvailable(format); }
    void TrackAdShown(const AdShownAnalyticsEventProperties& ad) override { _ads.TrackAdShown(ad); }
    void TrackAdRevenue(const AdRevenueAnalyticsEventProperties& ad) override { _ads.TrackAdRevenue(ad.AdInfo); }
    void TrackPurchase(const PurchaseAnalyticsProperties& purchase) override { _purchasing.TrackPurchase(purchase); }

    // The service has no tokens for these.
    void TrackABTests(const Engine::Json&) override {}
    void TrackAdLoaded(const AdAnalyticsEventProperties&) override {}
    void TrackAdCalled(const AdShownAnalyticsEventProperties&) override {}
    void TrackAdClicked(const AdAnalyticsEventProperties&) override {}
    void TrackAdClosed(const AdShownAnalyticsEventProperties&) override {}
    void TrackNotificationReceived(const NotificationReceivedAnalyticsProperties&) override {}
    void TrackPurchaseFailed(const PurchaseFailedAnalyticsProperties&) override {}
    void TrackStartSubscriptionTrial(const StartSubscriptionTrialAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}

    // For the module's parts.

    /// Sends the event if its token is admitted, and then the lifetime milestones that are due.
    void TrackEvent(const Platform::AttributionEvent& event);
    /// The same without the milestones. False when the token is not admitted.
    bool InternalTrackEvent(const Platform::AttributionEvent& event);
    /// Sends the token of exactly this number, if it has one.
    void TrackMilestone(const AdjustTokens::Milestones& milestones, int reached);

    Platform::IAttributionSdk& Sdk() const { return _sdk; }
    const NoStackLogger& Logger() const { return _logger; }
    const CommonPropertiesService& CommonProperties() const { return _commonProperties; }

private:
    Engine::Task<> EndFirstSessionDelayWhenReady();
    Platform::AttributionEvent LevelFinish(const LevelFinishedAnalyticsProperties& level,
                                           const std::string& result) const;

    Platform::IAttributionSdk& _sdk;
    NoStackLogger _logger{"AdjustTracker"};
    AdjustTokens _tokens;
    CommonPropertiesService _commonProperties{_sdk};
    AttributionService _attribution{_sdk, _logger};
    DailyUserLifetimeService _dailyLifetime{*this};
    AdjustInternal::AdsTracker _ads{*this};
    AdjustInternal::PurchasingTracker _purchasing{*this};
    std::string _userId;
    bool _consentStatusReady = false;
};

} // namespace Corvane::Framework::Analytics
