/*
 * Decides whether the player gets ads, shows the banner, interstitials and rewarded videos, and
 * fits the level screen around the banner. The static methods share one AdState, whose services
 * Init builds from Start. UpdateAdsAllowed combines purchases, level progress and policy into one
 * permission, which SetAdsAllowed hands to the banner and the interstitial; rewarded videos do not
 * depend on it. The result of a rewarded video comes back as an event, which OnRewardedAdResult
 * passes to the callback that ShowRewardedVideo stored.
 */
#include "game/services/ads/AdController.h"

#include "engine/core/Global.h"
#include "engine/core/Settings.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Popup.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ads/applovin/AppLovinAdService.h"
#include "framework/services/consent/ConsentService.h"
#include "framework/services/policy/PolicyService.h"
#include "framework/services/runtime/Events.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/level/ui/LevelUi.h"
#include "game/services/ads/InterstitialAdSucceedEvent.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/purchases/IAPService.h"

#include <memory>
#include <optional>
#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(AdController);

namespace {

namespace Framework = Corvane::Framework;

constexpr auto DELAY = 5000ms;
constexpr char INTERSTITIAL_API_KEY[] = "ads.interstitialUnit";
constexpr char REWARDED_API_KEY[] = "ads.rewardedUnit";
constexpr char BANNER_API_KEY[] = "ads.bannerUnit";

struct LevelLayout {
    glm::vec2 resolution;
    float bottom;
};
constexpr LevelLayout WithBanner{{1080, 2300}, 130};
constexpr LevelLayout WithoutBanner{{1080, 1920}, 0};
// Kept positive here; AdjustUI negates it for the offset from the top.
constexpr float LevelViewTop = 390;

// Members are destroyed in reverse order, so each service goes before the one it uses. Keep the
// declarations in this order.
struct AdState {
    // Each of the three uses the one before it.
    std::optional<Framework::ConsentService> consentService;
    std::unique_ptr<Framework::IAdService> adService;
    std::optional<Framework::PolicyService> policyService;

    bool isAdsAllowed = false;
    // Lasts for this run only. UpdateAdsAllowed joins it with the saved PAYER_KEY, and either one
    // is enough to stop ads.
    bool payer = false;
    AdController::ResultCallback resultCallback; ///< Of the rewarded video that is showing.
};

AdState& State() {
    return Engine::Global<AdState>();
}

// The flag is stored even without an ad service.
void SetAdsAllowed(bool allowed) {
    State().isAdsAllowed = allowed;
    if (Framework::IAdService* ads = AdController::AdService()) {
        ads->Banner().SetAllowed(allowed);
        ads->Interstitial().SetAllowed(allowed);
    }
}

void SetTriggerOnAppUnpaused(bool trigger) {
    if (Framework::IAdService* ads = AdController::AdService()) {
        ads->Interstitial().SetTriggerOnAppUnpaused(trigger);
    }
}

void BuildServices() {
    AnalyticCore& analytics = AnalyticCore::Instance();
    const Framework::AppLovinAdServiceConfig config{
        .InterstitialAdUnit = Engine::Settings::GetString(INTERSTITIAL_API_KEY),
        .RewardedAdUnit = Engine::Settings::GetString(REWARDED_API_KEY),
        .BannerAdUnit = Engine::Settings::GetString(BANNER_API_KEY),
    };
    AdState& state = State();
    state.consentService.emplace(&analytics);
    state.adService = Framework::AppLovinAdServiceFactory::Create(config, &analytics, *state.consentService);
    state.policyService.emplace(&analytics, *state.adService);
}

Engine::Task<> Init() {
    BuildServices();
    // Comes before Initialize, so the banner and the interstitial are barred from the start. They
    // stay so until the delay is over, unless another call decides sooner.
    SetAdsAllowed(false);
    State().adService->Initialize();
    State().consentService->RequestConsentInformation();
    IAPService::Instance(); // Starts the store, which has to tell whether ads are paid off.

    co_await Engine::Delay(DELAY);
    DebugLog("[AdController] Init: payer = {}", PlayerPrefsHelper::GetBool(PrefsKeys::PAYER_KEY));
    State().adService->Interstitial().SetShowIntervalSeconds(Flags().AdTimeout);
    AdController::UpdateAdsAllowed();
}

void OnRewardedAdResult(const Framework::RewardedAdResultEvent& result) {
    // Taken out first: the callback may start the next video.
    if (const auto callback = std::exchange(State().resultCallback, nullptr)) {
        // With the flag off, a rewarded video restarts the interstitial's timer whatever its
        // result, and does so before the callback can ask for another ad.
        if (!Flags().AbReturnInterstitial) {
            State().adService->Interstitial().ResetTimer();
        }
        callback(result.Success);
    }
}

} // namespace

Framework::IAdService* AdController::AdService() {
    return State().adService.get();
}

Framework::PolicyService* AdController::PolicyService() {
    return State().policyService ? &*State().policyService : nullptr;
}

bool AdController::IsAdsAllowed() {
    return State().isAdsAllowed;
}

// All four conditions must hold: a player whose last opened level is 1 gets no ads even with the
// policy approved, and before the policy service exists the answer is no. This changes only the
// permission; TryShowBanner brings the banner in line with it.
void AdController::UpdateAdsAllowed() {
    const bool subscribed = IAPService::Instance().IsSubscribeActive();
    const bool payer = State().payer || PlayerPrefsHelper::GetBool(PrefsKeys::PAYER_KEY);
    const bool pastFirstLevel = GameState::Instance().LastOpenedLevel() > 1;
    const bool approved = PolicyService() && PolicyService()->PolicyApproved();
    SetAdsAllowed(!subscribed && !payer && pastFirstLevel && approved);
    DebugLog("[AdController.UpdateAdsAllowed] IsAdsAllowed = {}: payer={}, subscribe={}. LastLevel={}, Policy={}",
             IsAdsAllowed(), payer, subscribed, pastFirstLevel, approved);
}

void AdController::DisableAds() {
    State().payer = true;
    // Withdrawn before the banner is hidden, because HideBanner ends in AdjustUI, which would
    // still keep room for a banner while ads are allowed.
    SetAdsAllowed(false);
    HideBanner();
}

void AdController::EnableAds() {
    State().payer = false;
    // Grants the permission without checking the other conditions. It holds until the next
    // UpdateAdsAllowed, which decides anew and still honours a saved PAYER_KEY.
    SetAdsAllowed(true);
    ShowBanner();
}

// On false the callback is dropped without a call, so the caller must carry on by itself. True
// means only that the ad was asked to show; whether it did comes through the callback.
bool AdController::TryShowInterstitial(const std::string& location, ResultCallback callback) {
    if (!HasAdService()) {
        return false;
    }
    // Refreshed on each attempt, so a purchase or a newly opened level counts at once.
    UpdateAdsAllowed();
    if (!IsAdsAllowed()) {
        DebugLog("[AdController] Can't show INTER because it's not allowed");
        return false;
    }
    if (!AdService()->Interstitial().IsReady()) {
        DebugLog("[AdController] Can't show INTER because it's not ready");
        return false;
    }
    AdService()->Interstitial().Show(location, [callback = std::move(callback)](bool shown) {
        if (shown) {
            Framework::EventDispatcher::Dispatch(InterstitialAdSucceedEvent{});
        }
        if (callback) {
            callback(shown);
        }
    });
    return true;
}

void AdController::EnableTriggerOnAppUnpaused() {
    SetTriggerOnAppUnpaused(true);
}

void AdController::DisableTriggerOnAppUnpaused() {
    SetTriggerOnAppUnpaused(false);
}

bool AdController::RewardedVideoIsReady() {
    return HasAdService() && AdService()->Rewarded().IsReady();
}

bool AdController::ShowRewardedVideo(const std::string& location, ResultCallback callback) {
    // A second tap that beats the video to the screen must not take the first one's reward.
    const bool busy = HasAdService() && AdService()->Rewarded().IsShowing();
    if (!busy && RewardedVideoIsReady()) {
        // Stored before Show, so that a result arriving during that call finds its callback.
        State().resultCallback = std::move(callback);
        AdService()->Rewarded().Show("", location);
        return true;
    }
    // Unlike TryShowInterstitial, a refusal here also answers through the callback, before the
    // return. The failure popup appears only when no video was ready, not when one is already
    // showing.
    if (callback) {
        callback(false);
    }
    if (!busy) {
        Engine::Popup::Show("PopupAdsFail1");
    }
    return false;
}

void AdController::SetBannerVisibleByContext(bool visible) {
    if (HasAdService()) {
        // Given room, the banner comes up by itself.
        AdService()->Banner().SetVisibleByContext(visible && Flags().BannerEnabled);
    }
}

void AdController::TryShowBanner() {
    if (!HasAdService()) {
        return;
    }
    const Framework::IBannerAd& banner = AdService()->Banner();
    const bool wanted = Flags().BannerEnabled && IsAdsAllowed() && banner.VisibleByContext();
    // Acts only on a difference, so repeated calls neither show the banner twice nor lay the
    // screen out again.
    if (wanted != banner.IsShowing()) {
        wanted ? ShowBanner() : HideBanner();
    }
}

void AdController::ShowBanner() {
    if (HasAdService()) {
        // The permission is not checked here; that is up to the caller. AdjustUI has to follow, as
        // it asks the banner whether it is showing.
        AdService()->Banner().Show();
        DebugLog("[AdController] Banner Shown");
        AdjustUI();
    }
}

void AdController::HideBanner() {
    if (HasAdService()) {
        AdService()->Banner().Hide();
        DebugLog("[AdController] Banner Hidden");
        AdjustUI();
    }
}

void AdController::AdjustUI() {
    const LevelUi* screen = Engine::Scenes::FindComponent<LevelUi>();
    // Outside a level there is nothing to lay out, so the call is simply skipped; OnLevelUiEnabled
    // repeats it when the screen appears.
    if (!screen || !screen->masterCanvas || !screen->levelView) {
        return;
    }
    // Room is kept as soon as ads are allowed, even before a banner shows, so its arrival does not
    // shift the level. The view's bottom offset is then 130 instead of 0, while its horizontal
    // offsets stay as they are.
    const bool needsRoom = IsAdsAllowed() || (HasAdService() && AdService()->Banner().IsShowing());
    const LevelLayout& layout = needsRoom ? WithBanner : WithoutBanner;
    screen->masterCanvas->SetReferenceResolution(layout.resolution);
    Engine::RectTransform& view = *screen->levelView;
    view.SetOffsetMin({view.OffsetMin().x, layout.bottom});
    view.SetOffsetMax({view.OffsetMax().x, -LevelViewTop});
}

void AdController::SetPolicyApproved() {
    if (PolicyService()) {
        PolicyService()->SetPolicyApproved();
    }
}

void AdController::ShowDebugView() {
    if (HasAdService()) {
        AdService()->ShowDebugView();
    }
}

void AdController::Awake() {
    Object().KeepAcrossLoads();
    EventController::AddListener<EventMessage::OnLevelUiEnabled>(this, [] {
        // Needed on its own, because TryShowBanner lays the screen out only when the banner's
        // state changes, and a new level screen may find the banner already showing.
        AdjustUI();
        TryShowBanner();
    });
    Framework::EventDispatcher::AddListener<Framework::RewardedAdResultEvent>(this, OnRewardedAdResult);
    // The server's profile may tell of a purchase while the banner is up.
    Bus().OnPayerValueChanged.Receive.Add(this, [](bool isPayer) {
        // A false value changes nothing here; ads come back through EnableAds or UpdateAdsAllowed.
        if (isPayer) {
            DisableAds();
        }
    });
}

void AdController::Start() {
    Run(Init());
}

void AdController::OnApplicationPause(bool paused) {
    if (HasAdService()) {
        AdService()->OnApplicationPause(paused);
    }
}

} // namespace Tamberlo::Game
