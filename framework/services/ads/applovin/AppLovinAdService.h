#pragma once

#include "engine/core/Owner.h"
#include "framework/services/ads/AdAnalytics.h"
#include "framework/services/ads/IAdService.h"
#include "platform/IAdMediationSdk.h"

#include <memory>
#include <string>

namespace Corvane::Framework {

/// The ad unit of each format. A format with none gets a module that never shows anything.
struct AppLovinAdServiceConfig {
    std::string InterstitialAdUnit;
    std::string RewardedAdUnit;
    std::string BannerAdUnit;
};

/// The ad service over the mediation SDK: starts it, passes the player's consent on and reports paid impressions.
class AppLovinAdService final : public IAdService, public Engine::Owner {
public:
    /// The tracker may be null. It and the consent service must outlive this one.
    AppLovinAdService(const AppLovinAdServiceConfig& config, IAdAnalyticsTracker* analyticsTracker,
                      IConsentService& consentService);

    IInterstitialAd& Interstitial() override { return *_interstitial; }
    IRewardedAd& Rewarded() override { return *_rewarded; }
    IBannerAd& Banner() override { return *_banner; }
    const IConsentStatusHolder& Consent() const override { return _consentService; }

    void Initialize() override;
    void SetUserId(const std::string& userId) override;
    void ShowDebugView() override { _sdk.ShowMediationDebugger(); }
    void OnApplicationPause(bool pause) override;

private:
    Engine::Task<> StartSdk();
    void PassConsentOn();
    void ReportRevenueOf(Platform::IAdSource& source, AdFormat format, const IAdModule& module);

    Platform::IAdMediationSdk& _sdk;
    IAdAnalyticsTracker* _analyticsTracker;
    IConsentService& _consentService;
    std::unique_ptr<IInterstitialAd> _interstitial;
    std::unique_ptr<IRewardedAd> _rewarded;
    std::unique_ptr<IBannerAd> _banner;
    bool _initializationStarted = false;
};

namespace AppLovinAdServiceFactory {
std::unique_ptr<IAdService> Create(const AppLovinAdServiceConfig& config, IAdAnalyticsTracker* analyticsTracker,
                                   IConsentService& consentService);
}

} // namespace Corvane::Framework
