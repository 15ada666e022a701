#pragma once

#include "framework/services/ads/AbstractAd.h"

namespace Corvane::Framework {

/// What interstitial and rewarded ads share: when a show ends, game time goes on and the next ad is loaded.
class AbstractFullscreenAd : public AbstractAd, public virtual IFullscreenAd {
public:
    void Init() override;
    bool IsReady() const override { return InternalGetReady(); }
    void Load() override { DoLoad(); }

protected:
    AbstractFullscreenAd(AdModuleSetup setup, AdFormat adFormat);

    /// Returns whether the show was started.
    virtual bool InternalShow(const std::string& placement) = 0;

    virtual void OnAdOpened(const AdImpressionInfo& adInfo) = 0;
    virtual void OnAdShowFailed(const std::string& error);
    virtual void OnAdClosed(const AdImpressionInfo& adInfo);

    bool InvokeInternalShow();
    void EndShow();

    bool _appPaused = false;
};

} // namespace Corvane::Framework
