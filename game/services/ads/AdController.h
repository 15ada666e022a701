#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Corvane::Framework {
class IAdService;
class PolicyService;
} // namespace Corvane::Framework

namespace Tamberlo::Game {

/// The game's ad rules: no banner or interstitial for a payer, on the first level, or before the privacy policy is
/// approved. The component starts the ad services; every operation tolerates that they are not there yet.
class AdController : public Engine::Component {
public:
    using ResultCallback = std::function<void(bool)>;

    /// Both are null until the component has started.
    static Corvane::Framework::IAdService* AdService();
    static Corvane::Framework::PolicyService* PolicyService();
    static bool HasAdService() { return AdService() != nullptr; }

    /// Whether the player may be shown banners and interstitials, as last decided.
    static bool IsAdsAllowed();
    static void UpdateAdsAllowed();
    /// Switches banners and interstitials off for a player who has paid.
    static void DisableAds();
    /// Switches them on and shows the banner, whatever the rules say, until those are next applied.
    static void EnableAds();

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
    /// Shows or hides the banner, as the rules have it.
    static void TryShowBanner();
    static void ShowBanner();
    static void HideBanner();
    /// Makes room for the banner on the level screen, or takes that room back.
    static void AdjustUI();

    /// Records that the player has accepted the privacy policy.
    static void SetPolicyApproved();
    /// Opens the ad mediation's own view for testers.
    static void ShowDebugView();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Tamberlo::Game
