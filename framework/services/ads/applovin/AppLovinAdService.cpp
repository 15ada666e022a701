/*
 * Builds one module per ad format, starts the mediation SDK and passes consent to it. The
 * constructor only creates the modules; Initialize subscribes to paid impressions and launches
 * StartSdk, which waits for the SDK before it initialises them. Revenue goes straight from the
 * SDK's sources to the tracker, and a module is asked only for its placement.
 */
#include "framework/services/ads/applovin/AppLovinAdService.h"

#include "engine/core/Log.h"
#include "framework/services/ads/NullAdService.h"
#include "framework/services/ads/applovin/AppLovinBannerAd.h"
#include "framework/services/ads/applovin/AppLovinFullscreenAd.h"
#include "platform/Sdk.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {

AppLovinAdService::AppLovinAdService(const AppLovinAdServiceConfig& config, IAdAnalyticsTracker* analyticsTracker,
                                     IConsentService& consentService)
    : _sdk(Platform::Sdk<Platform::IAdMediationSdk>()),
      _analyticsTracker(analyticsTracker),
      _consentService(consentService) {
    const auto setup = [&](const char* name, const std::string& unit) {
        return AdModuleSetup{name, unit, &consentService, analyticsTracker};
    };
    if (config.InterstitialAdUnit.empty()) {
        _interstitial = std::make_unique<NullInterstitialAd>();
    } else {
        _interstitial = std::make_unique<AppLovinInterstitialAd>(
            _sdk.Interstitial(), setup("AppLovinInterstitialAd", config.InterstitialAdUnit));
    }
    // Built after the interstitial, because either kind of rewarded module takes a pointer to it.
    if (config.RewardedAdUnit.empty()) {
        _rewarded = std::make_unique<NullRewardedAd>(_interstitial.get());
    } else {
        _rewarded = std::make_unique<AppLovinRewardedAd>(
            _sdk.Rewarded(), setup("AppLovinRewardedAd", config.RewardedAdUnit), _interstitial.get());
    }
    if (config.BannerAdUnit.empty()) {
        _banner = std::make_unique<NullBannerAd>();
    } else {
        _banner = std::make_unique<AppLovinBannerAd>(_sdk.Banner(), setup("AppLovinBannerAd", config.BannerAdUnit));
    }
}

void AppLovinAdService::Initialize() {
    // A second call returns here, since it would subscribe to revenue twice and start the SDK
    // again.
    if (std::exchange(_initializationStarted, true)) {
        return;
    }
    _sdk.SetCreativeDebuggerEnabled(false);
    ReportRevenueOf(_sdk.Banner(), AdFormat::Banner, *_banner);
    ReportRevenueOf(_sdk.Interstitial(), AdFormat::Interstitial, *_interstitial);
    ReportRevenueOf(_sdk.Rewarded(), AdFormat::Rewarded, *_rewarded);
    Run(StartSdk());
}

void AppLovinAdService::SetUserId(const std::string& userId) {
    // An empty id is dropped, so it does not replace one already set.
    if (!userId.empty()) {
        _sdk.SetUserId(userId);
    }
}

void AppLovinAdService::OnApplicationPause(bool pause) {
    _interstitial->OnApplicationPause(pause);
    _rewarded->OnApplicationPause(pause);
}

// Consent is passed on before the modules are initialised, so that their first loads come after it
// when the answer is already known.
Engine::Task<> AppLovinAdService::StartSdk() {
    co_await _sdk.Initialize();
    PassConsentOn();
    Engine::Log::Info("MAX SDK Initialized");
    if (auto* tracker = dynamic_cast<IAdSdkInitializedTracker*>(_analyticsTracker)) {
        tracker->TrackAdSdkInitialized();
    }
    _interstitial->Init();
    _rewarded->Init();
    _banner->Init();
}

// If the answer is not ready, a listener waits for it and runs this again; the status is then read
// anew from the service, not from the event's argument.
void AppLovinAdService::PassConsentOn() {
    if (_consentService.ConsentGranted()) {
        _sdk.SetHasUserConsent(true);
    } else if (!_consentService.ConsentStatusReady()) {
        _consentService.OnConsentStatusReady.Add(this, [this](bool) {
            _consentService.OnConsentStatusReady.Remove(this);
            PassConsentOn();
        });
    }
}

void AppLovinAdService::ReportRevenueOf(Platform::IAdSource& source, AdFormat format, const IAdModule& module) {
    // The cast also gives null for a null tracker, so one test covers both a missing tracker and
    // one without revenue support.
    auto* tracker = dynamic_cast<IAdRevenueAnalyticsTracker*>(_analyticsTracker);
    if (!tracker) {
        return;
    }
    source.RevenuePaid.Add(this, [this, tracker, format, &module](const Platform::AdInfo& adInfo) {
        AdRevenueAnalyticsEventProperties properties("AppLovin", AdInfoConverter::Convert(adInfo, format));
        // A report without a placement takes the module's own, read when the impression is paid
        // and not when the listener was added.
        if (adInfo.placement.empty()) {
            properties.AdInfo.Placement = module.Placement();
        }
        properties.AdInfo.CountryCode = _sdk.CountryCode();
        properties.CustomProperties()["impressionData"] = adInfo.description;
        tracker->TrackAdRevenue(properties);
    });
}

std::unique_ptr<IAdService> AppLovinAdServiceFactory::Create(const AppLovinAdServiceConfig& config,
                                                             IAdAnalyticsTracker* analyticsTracker,
                                                             IConsentService& consentService) {
    return std::make_unique<AppLovinAdService>(config, analyticsTracker, consentService);
}

} // namespace Corvane::Framework
