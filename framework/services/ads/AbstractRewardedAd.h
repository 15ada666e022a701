/*
 * Stands between the game, which calls Show and OnApplicationPause, and an SDK subclass, which
 * passes its reports to the protected handlers. A show that starts clears the four state flags
 * below; the handlers set them as reports come, and FinalizeShow sends out the outcome held in
 * _success.
 */
#pragma once

#include "framework/services/ads/AbstractFullscreenAd.h"

#include <string_view>

namespace Corvane::Framework {

/// Turns an SDK's reports, in whatever order they come, into the result of a rewarded show.
class AbstractRewardedAd : public AbstractFullscreenAd, public IRewardedAd {
public:
    bool ResetIntersitialTimerOnShow() const override { return _resetInterstitialTimerOnShow; }
    void SetResetIntersitialTimerOnShow(bool reset) override { _resetInterstitialTimerOnShow = reset; }
    bool TriggerInterstitialOnAppUnpaused() const override { return _triggerInterstitialOnAppUnpaused; }
    void SetTriggerInterstitialOnAppUnpaused(bool trigger) override { _triggerInterstitialOnAppUnpaused = trigger; }

    bool Show(const std::string& reward, const std::string& location, RewardedCallback callback) override;
    void OnApplicationPause(bool pause) override;

protected:
    /// The interstitial may be null.
    AbstractRewardedAd(AdModuleSetup setup, IInterstitialAd* interstitialAd);

    void OnAdLoaded(const AdImpressionInfo& adInfo) override;
    void OnAdOpened(const AdImpressionInfo& adInfo) override;
    void OnAdClicked(const AdImpressionInfo& adInfo) override;
    void OnAdShowFailed(const std::string& error) override;
    void OnAdClosed(const AdImpressionInfo& adInfo) override;
    // New in this class, not an override, so a subclass has to connect its reward report to it
    // directly.
    void OnAdRewarded(const AdImpressionInfo& adInfo);

private:
    void DoShow(const std::string& reward, const std::string& placement, RewardedCallback callback);
    void DelayedFinalizeShow(const AdImpressionInfo& adInfo, std::string_view reason);
    Engine::Task<> FinalizeAfterGracePeriod(AdImpressionInfo adInfo, std::string_view reason);
    void FinalizeShow(const AdImpressionInfo& adInfo, std::string_view reason);
    void CountReward(const AdImpressionInfo& adInfo);

    IInterstitialAd* const _interstitialAd;
    bool _resetInterstitialTimerOnShow = false;
    bool _triggerInterstitialOnAppUnpaused = false;
    // Successful shows over all sessions, read from the preferences at construction and written
    // back after each success.
    int _rewardedAdsCount;

    std::string _reward;
    RewardedCallback _callback;
    // The open report has come for this show; until then a return from the background does not end
    // it.
    bool _opened = false;
    bool _unpaused = false;
    bool _success = false;
    bool _rewarded = false; ///< The network has reported this show's reward.
    // The pending grace period; starting a show or settling a result stops it.
    Engine::TaskHandle _delayedFinalize;
};

} // namespace Corvane::Framework
