#pragma once

#include "framework/services/ads/AbstractBannerAd.h"
#include "platform/IAdMediationSdk.h"

namespace Corvane::Framework {

/// Binds the banner module to the mediation SDK, whose banner object is made anew after every failed load.
class AppLovinBannerAd final : public AbstractBannerAd {
public:
    AppLovinBannerAd(Platform::IBannerAdSource& source, AdModuleSetup setup)
        : AbstractBannerAd(std::move(setup)), _source(source) {}

private:
    void InternalInit() override;
    void Load() override;
    bool InternalLoad() override;
    void InternalShow() override { _source.Show(_adUnitId); }
    void InternalHide() override { _source.Hide(_adUnitId); }
    void EnsureCreated();

    Platform::IBannerAdSource& _source;
    bool _created = false;
};

} // namespace Corvane::Framework
