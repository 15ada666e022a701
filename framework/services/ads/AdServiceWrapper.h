#pragma once

#include "framework/services/ads/IAdService.h"

namespace Corvane::Framework {

/// Forwards everything to another ad service: the base for a game that wants to intercept a few of its operations.
class AdServiceWrapper : public IAdService {
public:
    explicit AdServiceWrapper(IAdService& adService) : _adService(adService) {}

    IInterstitialAd& Interstitial() override { return _adService.Interstitial(); }
    IRewardedAd& Rewarded() override { return _adService.Rewarded(); }
    IBannerAd& Banner() override { return _adService.Banner(); }
    const IConsentStatusHolder& Consent() const override { return _adService.Consent(); }
    void Initialize() override { _adService.Initialize(); }
    void SetUserId(const std::string& userId) override { _adService.SetUserId(userId); }
    void ShowDebugView() override { _adService.ShowDebugView(); }
    void OnApplicationPause(bool pause) override { _adService.OnApplicationPause(pause); }

private:
    IAdService& _adService;
};

} // namespace Corvane::Framework
