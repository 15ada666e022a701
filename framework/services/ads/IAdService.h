#pragma once

#include "framework/services/consent/IConsentService.h"
#include "framework/services/runtime/Callback.h"
#include "framework/services/runtime/IOnApplicationPauseListener.h"

#include <string>

namespace Corvane::Framework {

/// Told whether the ad was shown.
using InterstitialCallback = Callback<bool>;
/// Told whether the reward was earned, and its name.
using RewardedCallback = Callback<bool, const std::string&>;

/// One ad format.
class IAdModule {
public:
    virtual ~IAdModule() = default;

    virtual bool IsShowing() const = 0;
    /// Where in the game the last show was asked for.
    virtual const std::string& Placement() const = 0;
};

class IInitializableAdModule : public virtual IAdModule {
public:
    /// Called once the ad SDK has started; until then nothing loads.
    virtual void Init() = 0;
};

class IFullscreenAd : public IInitializableAdModule {
public:
    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
};

class IInterstitialAd : public virtual IFullscreenAd, public IOnApplicationPauseListener {
public:
    virtual bool Allowed() const = 0;
    virtual void SetAllowed(bool allowed) = 0;
    /// The least time from one ad's close to the next ad.
    virtual int ShowIntervalSeconds() const = 0;
    virtual void SetShowIntervalSeconds(int seconds) = 0;
    /// Whether a return from the background shows an ad at all.
    virtual bool ShowOnAppUnpause() const = 0;
    virtual void SetShowOnAppUnpause(bool show) = 0;
    /// Whether the next return from the background restarts the interval.
    virtual bool ResetTimerOnAppUnpaused() const = 0;
    virtual void SetResetTimerOnAppUnpaused(bool reset) = 0;
    /// Whether the next return from the background may show an ad.
    virtual bool TriggerOnAppUnpaused() const = 0;
    virtual void SetTriggerOnAppUnpaused(bool trigger) = 0;

    /// Returns whether the show began. `force` ignores the interval.
    virtual bool Show(bool force, const std::string& location, InterstitialCallback callback) = 0;
    bool Show(const std::string& location, InterstitialCallback callback = {}) {
        return Show(false, location, std::move(callback));
    }
    virtual void ResetTimer() = 0;
    /// Whether an unforced show would begin now.
    virtual bool CheckShowConditions() = 0;
};

class IRewardedAd : public virtual IFullscreenAd, public IOnApplicationPauseListener {
public:
    /// Whether the return from a rewarded ad restarts the interstitial's interval.
    virtual bool ResetIntersitialTimerOnShow() const = 0;
    virtual void SetResetIntersitialTimerOnShow(bool reset) = 0;
    /// Whether the return from a rewarded ad may show an interstitial.
    virtual bool TriggerInterstitialOnAppUnpaused() const = 0;
    virtual void SetTriggerInterstitialOnAppUnpaused(bool trigger) = 0;

    /// Returns whether the show began. Its result goes to `callback` and out as a RewardedAdResultEvent.
    virtual bool Show(const std::string& reward, const std::string& location, RewardedCallback callback = {}) = 0;
};

/// `IsShowing` means that the banner is wanted; it is on screen once it has also loaded.
class IBannerAd : public IInitializableAdModule {
public:
    virtual bool Allowed() const = 0;
    virtual void SetAllowed(bool allowed) = 0;
    /// Whether `Refresh` may bring a hidden banner back.
    virtual bool CanChangeState() const = 0;
    virtual void SetCanChangeState(bool canChange) = 0;
    /// Whether the current screen has room for the banner.
    virtual bool VisibleByContext() const = 0;
    virtual void SetVisibleByContext(bool visible) = 0;

    /// Shows or hides the banner to match the three switches above.
    virtual void Refresh() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// The three ad formats and the consent they depend on, whichever network serves them.
class IAdService : public IOnApplicationPauseListener {
public:
    virtual IInterstitialAd& Interstitial() = 0;
    virtual IRewardedAd& Rewarded() = 0;
    virtual IBannerAd& Banner() = 0;
    virtual const IConsentStatusHolder& Consent() const = 0;

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void ShowDebugView() = 0;
};

} // namespace Corvane::Framework
