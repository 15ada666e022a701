/*
 * Supplies ad modules that contact no SDK, and a service that holds one of each. The full-screen
 * ones keep the framework's own logic and replace only the SDK end, answering from inside the
 * call. A rewarded Show therefore takes its not-ready branch and tells the callback false.
 */
#pragma once

#include "framework/services/ads/AbstractBannerAd.h"
#include "framework/services/ads/AbstractInterstitialAd.h"
#include "framework/services/ads/AbstractRewardedAd.h"

// Stand-ins for formats that a game does not use. None is ever ready.

namespace Corvane::Framework {

template <class Module>
class NullFullscreenAd : public Module {
protected:
    // Only the name goes into the setup; the other arguments pass on to the module, such as the
    // rewarded ad's interstitial.
    template <class... Args>
    explicit NullFullscreenAd(const char* name, Args... args) : Module({name}, args...) {}

private:
    bool InternalGetReady() const override { return false; }
    bool InternalLoad() override {
        this->OnAdLoaded({});
        return true;
    }
    bool InternalShow(const std::string&) override {
        this->OnAdOpened({});
        return true;
    }
};

class NullInterstitialAd final : public NullFullscreenAd<AbstractInterstitialAd> {
public:
    NullInterstitialAd() : NullFullscreenAd("NullInterstitialAd") {}
};

class NullRewardedAd final : public NullFullscreenAd<AbstractRewardedAd> {
public:
    explicit NullRewardedAd(IInterstitialAd* interstitialAd) : NullFullscreenAd("NullRewardedAd", interstitialAd) {}
};

class NullBannerAd final : public AbstractBannerAd {
public:
    NullBannerAd() : AbstractBannerAd({"NullBannerAd"}) {}

private:
    void InternalInit() override {}
    // Accepts the load without reporting it finished, unlike the full-screen modules above.
    bool InternalLoad() override { return true; }
    void InternalShow() override {}
    void InternalHide() override {}
};

class NullConsentStatusHolder final : public IConsentStatusHolder {
public:
    // Ready from the start, so nothing has to wait for a consent answer.
    Framework::ConsentStatus ConsentStatus() const override { return ConsentStatus::NotRequired; }
    bool ConsentStatusReady() const override { return true; }
};

/// The ad service of a game without ads.
class NullAdService final : public IAdService {
public:
    IInterstitialAd& Interstitial() override { return _interstitial; }
    IRewardedAd& Rewarded() override { return _rewarded; }
    IBannerAd& Banner() override { return _banner; }
    const IConsentStatusHolder& Consent() const override { return _consent; }
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void ShowDebugView() override {}
    void OnApplicationPause(bool) override {}

private:
    NullInterstitialAd _interstitial;
    // Declared after the interstitial whose address it takes, so it is built later and destroyed
    // first.
    NullRewardedAd _rewarded{&_interstitial};
    NullBannerAd _banner;
    NullConsentStatusHolder _consent;
};

} // namespace Corvane::Framework
