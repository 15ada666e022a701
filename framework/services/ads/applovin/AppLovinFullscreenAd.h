/*
 * Joins the framework's full-screen logic to an SDK source from both sides. The constructor routes
 * the source's reports into the module's handlers, and the private overrides turn the module's
 * requests into SDK calls. The module is the base class, so one template serves both formats, and
 * each report is marked with that module's format.
 */
#pragma once

#include "framework/services/ads/AbstractInterstitialAd.h"
#include "framework/services/ads/AbstractRewardedAd.h"
#include "framework/services/ads/applovin/AdInfoConverter.h"

namespace Corvane::Framework {

/// Binds a full-screen module to the mediation SDK's source of that format.
template <class Module>
class AppLovinFullscreenAd : public Module {
public:
    // The extra arguments go to the module's constructor; the rewarded one takes its interstitial
    // there.
    template <class... Args>
    AppLovinFullscreenAd(Platform::IFullscreenAdSource& source, AdModuleSetup setup, Args... args)
        : Module(std::move(setup), args...), _source(source) {
        using Info = const Platform::AdInfo&;
        source.Loaded.Add(this, [this](Info info) { this->OnAdLoaded(ConvertAdInfo(info)); });
        source.LoadFailed.Add(this, [this] { this->OnAdLoadFailed(); });
        source.Displayed.Add(this, [this](Info info) { this->OnAdOpened(ConvertAdInfo(info)); });
        source.DisplayFailed.Add(this, [this](const std::string& code) { this->OnAdShowFailed(code); });
        source.Hidden.Add(this, [this](Info info) { this->OnAdClosed(ConvertAdInfo(info)); });
        source.Clicked.Add(this, [this](Info info) { this->OnAdClicked(ConvertAdInfo(info)); });
        // Decided at compile time, as OnAdRewarded belongs to AbstractRewardedAd and an
        // interstitial module has no such handler to call.
        if constexpr (std::derived_from<Module, AbstractRewardedAd>) {
            source.RewardReceived.Add(this, [this](Info info) { this->OnAdRewarded(ConvertAdInfo(info)); });
        }
    }

private:
    AdImpressionInfo ConvertAdInfo(const Platform::AdInfo& adInfo) const {
        return AdInfoConverter::Convert(adInfo, this->_adFormat);
    }

    bool InternalGetReady() const override { return _source.IsReady(this->_adUnitId); }
    // True means only that the request was made; its outcome comes through Loaded or LoadFailed.
    bool InternalLoad() override {
        _source.Load(this->_adUnitId);
        return true;
    }
    bool InternalShow(const std::string& placement) override {
        _source.Show(this->_adUnitId, placement);
        return true;
    }

    Platform::IFullscreenAdSource& _source;
};

using AppLovinInterstitialAd = AppLovinFullscreenAd<AbstractInterstitialAd>;
using AppLovinRewardedAd = AppLovinFullscreenAd<AbstractRewardedAd>;

} // namespace Corvane::Framework
