#pragma once

#include <functional>
#include <string>

namespace Tamberlo::Game {

/// The game's ad rules, and its one way to the ad service. Every operation tolerates a service that is not there yet.
class AdController {
public:
    using ResultCallback = std::function<void(bool)>;

    /// False until the ad services have started.
    static bool HasAdService();

    /// Decides anew whether the player may be shown banners and interstitials.
    static void UpdateAdsAllowed();
    /// Switches banners and interstitials off for a player who has paid.
    static void DisableAds();

    /// False, and no callback, when interstitials are not allowed or none is ready. Otherwise the callback learns
    /// whether it was shown. `location` names the placement.
    static bool TryShowInterstitial(const std::string& location, ResultCallback callback = {});
    /// Whether the next return from the background may show an interstitial.
    static void EnableTriggerOnAppUnpaused();
    static void DisableTriggerOnAppUnpaused();

    static bool RewardedVideoIsReady();
    /// The callback learns whether the reward was earned. With no video ready it gets false at once, the player is
    /// told, and the result is false.
    static bool ShowRewardedVideo(const std::string& location, ResultCallback callback);

    /// Whether the present screen has room for the banner.
    static void SetBannerVisibleByContext(bool visible);

    /// Records that the player has accepted the privacy policy.
    static void SetPolicyApproved();
    /// Opens the ad mediation's own view for testers.
    static void ShowDebugView();
};

} // namespace Tamberlo::Game
