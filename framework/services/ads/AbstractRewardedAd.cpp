/*
 * Runs one rewarded show at a time and settles its result. Show claims the module, and DoShow
 * stores the reward, placement and callback before the SDK is asked to show. The SDK's reports
 * then set flags and lead to FinalizeShow, which tells the callback first and the event listeners
 * second. A reward or a failure to show settles the matter at once, while a close waits out the
 * grace period in case a reward is still on its way.
 */
#include "framework/services/ads/AbstractRewardedAd.h"

#include "engine/core/Waits.h"
#include "framework/services/consent/AdTimeScaleController.h"
#include "framework/services/runtime/Events.h"
#include "framework/services/runtime/SharedPrefs.h"
#include "framework/services/runtime/ValueText.h"

namespace Corvane::Framework {
namespace {

constexpr auto PREFS_REWARDED_ADS_COUNT = "rewardAdCount";
/// Some networks report the reward only after the close.
constexpr std::chrono::milliseconds GracePeriod{500};

} // namespace

AbstractRewardedAd::AbstractRewardedAd(AdModuleSetup setup, IInterstitialAd* interstitialAd)
    : AbstractFullscreenAd(std::move(setup), AdFormat::Rewarded),
      _interstitialAd(interstitialAd),
      _rewardedAdsCount(SharedPrefs::GetInt(PREFS_REWARDED_ADS_COUNT, 0)) {}

bool AbstractRewardedAd::Show(const std::string& reward, const std::string& location, RewardedCallback callback) {
    _logger.Log("Show");
    if (_isShowing) {
        _logger.Log("Being shown already. Returning");
        // A callback equal to the waiting one is not told false, as it will still get the running
        // show's result.
        if (callback != _callback) {
            callback(false, reward);
        }
        return false;
    }
    if (!IsReady()) {
        _logger.Log("is NOT READY");
        callback(false, reward);
        EventDispatcher::Dispatch(RewardedAdNotAvailableEvent{});
        DoLoad();
        return false;
    }
    // Set before the old callback runs, so a Show called from inside it is turned away as already
    // showing.
    _isShowing = true;
    _success = _rewarded = _opened = _unpaused = false;
    // A show still in its grace period ends here, with no event: listeners would take one for this show's result.
    _delayedFinalize.Stop();
    std::exchange(_callback, {})(false, _reward);
    _logger.Log("is READY");
    DoShow(reward, location, std::move(callback));
    return true;
}

void AbstractRewardedAd::OnApplicationPause(bool pause) {
    // Goes on only for a real change from paused to active: true then false passes, a second false
    // does not.
    if (std::exchange(_appPaused, pause) == pause || pause) {
        return;
    }
    _logger.Log("Application unpaused");
    if (_isShowing) {
        _unpaused = true;
        if (_opened) {
            EndShow();
        }
    }
}

void AbstractRewardedAd::OnAdLoaded(const AdImpressionInfo& adInfo) {
    AbstractFullscreenAd::OnAdLoaded(adInfo);
    EventDispatcher::Dispatch(RewardedAdReadyEvent{});
}

void AbstractRewardedAd::OnAdOpened(const AdImpressionInfo& adInfo) {
    _logger.Log("OnAdOpened");
    if (!_isShowing) {
        _logger.Log("Not being shown - force finalizing");
        _success = false;
        FinalizeShow(adInfo, "fail");
        return;
    }
    _opened = true;
    AdTimeScaleController::Zero();
    // The player was back before the open report came, so the show is treated as over, with time
    // left for a reward.
    if (_unpaused) {
        DelayedFinalizeShow(adInfo, "unpaused");
    }
}

void AbstractRewardedAd::OnAdClicked(const AdImpressionInfo& adInfo) {
    _logger.Log("OnAdClicked");
    AbstractFullscreenAd::OnAdClicked(adInfo);
}

void AbstractRewardedAd::OnAdShowFailed(const std::string& error) {
    AbstractFullscreenAd::OnAdShowFailed(error);
    if (!_success) {
        FinalizeShow({}, "fail");
    }
}

void AbstractRewardedAd::OnAdClosed(const AdImpressionInfo& adInfo) {
    AbstractFullscreenAd::OnAdClosed(adInfo);
    if (!_success) {
        DelayedFinalizeShow(adInfo, "closed");
    }
}

void AbstractRewardedAd::OnAdRewarded(const AdImpressionInfo& adInfo) {
    _logger.Log("OnAdRewarded " + _reward);
    // Some networks report one reward more than once; a second result would count the show twice.
    if (std::exchange(_rewarded, true)) {
        _logger.Log("Rewarded already - ignored");
        return;
    }
    _success = true;
    FinalizeShow(adInfo, "success");
}

void AbstractRewardedAd::DoShow(const std::string& reward, const std::string& placement, RewardedCallback callback) {
    _logger.Log("DoShow");
    if (_interstitialAd) {
        // The trigger is overwritten with either value, but the reset flag is only raised here, so
        // one that is already set stays.
        _interstitialAd->SetTriggerOnAppUnpaused(_triggerInterstitialOnAppUnpaused);
        if (_resetInterstitialTimerOnShow) {
            _interstitialAd->SetResetTimerOnAppUnpaused(true);
        }
    }
    _placement = placement;
    _reward = reward;
    _callback = std::move(callback);
    InvokeInternalShow();
}

// The first wait wins: if "unpaused" starts it and "closed" comes 200 ms later, the result still
// falls due 500 ms after the first, with the first reason.
void AbstractRewardedAd::DelayedFinalizeShow(const AdImpressionInfo& adInfo, std::string_view reason) {
    if (!_delayedFinalize.IsRunning()) {
        _delayedFinalize = Run(FinalizeAfterGracePeriod(adInfo, reason));
    }
}

// The ad info is taken by value because the caller's reference may be gone after the wait. The
// reason can stay a view because the callers pass string literals.
Engine::Task<> AbstractRewardedAd::FinalizeAfterGracePeriod(AdImpressionInfo adInfo, std::string_view reason) {
    co_await Engine::Delay(GracePeriod);
    FinalizeShow(adInfo, reason);
}

void AbstractRewardedAd::FinalizeShow(const AdImpressionInfo& adInfo, std::string_view reason) {
    _logger.Log("FinalizeShow success = {} - {}", FlagText(_success), reason);
    _delayedFinalize.Stop();
    // The module is left in its final state first: whoever hears the result may start the next show.
    const RewardedAdResultEvent result{{}, _success, _reward};
    if (!result.Success) {
        EndShow();
    }
    // The member is emptied before the call, so this callback runs once and may start a show that
    // stores a new one.
    std::exchange(_callback, {})(result.Success, result.Reward);
    EventDispatcher::Dispatch(result);
    // Reads the saved result, because a show started by a listener has already cleared _success.
    if (result.Success) {
        CountReward(adInfo);
    }
}

void AbstractRewardedAd::CountReward(const AdImpressionInfo& adInfo) {
    SharedPrefs::SetInt(PREFS_REWARDED_ADS_COUNT, ++_rewardedAdsCount);
    if (_statusTracker) {
        RewardedAdShownAnalyticsEventProperties properties(adInfo);
        properties.TotalRewardedAdsCount = _rewardedAdsCount;
        _statusTracker->TrackAdShown(properties);
    }
}

} // namespace Corvane::Framework
