/*
 * Connects the banner module to the SDK's reports and creates the SDK banner on demand. Both ways
 * into a load go through EnsureCreated, which does nothing while _created says that the banner
 * exists.
 */
#include "framework/services/ads/applovin/AppLovinBannerAd.h"

#include "framework/services/ads/applovin/AdInfoConverter.h"

namespace Corvane::Framework {

void AppLovinBannerAd::InternalInit() {
    using Info = const Platform::AdInfo&;
    _source.Loaded.Add(this, [this](Info info) { OnAdLoaded(AdInfoConverter::Convert(info, _adFormat)); });
    _source.Clicked.Add(this, [this](Info info) { OnAdClicked(AdInfoConverter::Convert(info, _adFormat)); });
    // The banner is destroyed before the failure is passed on, so that a retry started from there
    // builds a new one.
    _source.LoadFailed.Add(this, [this] {
        _created = false;
        _source.Destroy(_adUnitId);
        OnAdLoadFailed();
    });
    Load();
}

void AppLovinBannerAd::Load() {
    EnsureCreated();
    AbstractBannerAd::Load();
}

bool AppLovinBannerAd::InternalLoad() {
    // A retry comes here without passing through Load.
    EnsureCreated();
    _source.Load(_adUnitId);
    return true;
}

void AppLovinBannerAd::EnsureCreated() {
    if (!_created) {
        constexpr std::uint32_t Transparent = 0;
        _source.Create(_adUnitId, Platform::BannerPosition::BottomCenter);
        _source.SetBackgroundColor(_adUnitId, Transparent);
        _created = true;
    }
}

} // namespace Corvane::Framework
