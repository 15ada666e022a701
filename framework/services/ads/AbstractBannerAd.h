/*
 * Joins the game's switches for a banner with a mediation adapter, which supplies the operations
 * on the real ad and reports its loads through the handlers.
 */
#pragma once

#include "framework/services/ads/AbstractAd.h"

namespace Corvane::Framework {

/// The banner's rules: it is shown while it is allowed, wanted by the screen, consented to and loaded.
class AbstractBannerAd : public AbstractAd, public IBannerAd {
public:
    void Init() override;
    bool Allowed() const override { return _allowed; }
    void SetAllowed(bool allowed) override;
    bool CanChangeState() const override { return _canChangeState; }
    // False keeps Refresh from showing a hidden banner, but not from hiding a shown one. A direct
    // Show ignores it.
    void SetCanChangeState(bool canChange) override;
    bool VisibleByContext() const override { return _visibleByContext; }
    void SetVisibleByContext(bool visible) override;
    void Refresh() override;
    void Show() override;
    void Hide() override;

protected:
    explicit AbstractBannerAd(AdModuleSetup setup);

    // Init calls this before it sets _initialized and before its own show or hide.
    virtual void InternalInit() = 0;
    virtual void InternalShow() = 0;
    virtual void InternalHide() = 0;

    virtual void Load() { DoLoad(); }
    void OnAdLoaded(const AdImpressionInfo& adInfo) override;
    void OnAdLoadFailed() override;

private:
    // Showing a banner does not use it up, so it stays ready until a load fails.
    bool InternalGetReady() const override { return _loaded; }
    bool MayAppear() const { return _allowed && _visibleByContext; }
    void DoShow();

    bool _allowed = true;
    bool _canChangeState = true;
    bool _visibleByContext = true;
    bool _loaded = false;
};

} // namespace Corvane::Framework
