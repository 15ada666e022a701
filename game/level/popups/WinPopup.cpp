/*
 * Takes the win popup from its opening to the player's way out. Start first settles which window
 * is used and whether a prize is due, because a due prize keeps the buttons hidden until its own
 * popup closes. A rewarded video pays its coins in the callback, and OnRewardAdComplete then
 * updates the view if the popup still exists. Continue, Restart and Exit share one leaving flag,
 * so the first press shuts out the others.
 */
#include "game/level/popups/WinPopup.h"

#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/core/Currency.h"
#include "game/core/DebugLog.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/Sharing.h"
#include "game/level/popups/DelayedInterstitial.h"
#include "game/level/popups/MultiplierGauge.h"
#include "game/level/popups/PrizeMeter.h"
#include "game/meta/collection/Quests.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/heist/HeistController.h"
#include "game/meta/prize/PrizeController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/notifications/NotificationsManager.h"
#include "game/services/purchases/IAPService.h"
#include "game/services/startup/RateAppController.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(WinPopup);

namespace {

constexpr char PREMIUM_STORY_POPUP_NAME[] = "PopupStory";
constexpr char GAME_SHARE_TITLE[] = "Quillmoor";
constexpr char RewardLocation[] = "LevelWinAdvert";

/// From this last opened level on, the popup shows its extras and sets up the notifications.
constexpr int SettledInLevel = 3;
constexpr int SecondChapterLevel = 6;
constexpr int RateUsPeriod = 15;

// Held in an engine global instead of the popup, so a video watched before a restart still counts
// in the next win popup. Continue is what clears it.
struct SinceLastContinue {
    bool rewardedWatched = false;
};

// False when an earlier level is replayed, which keeps the rating and notification dialogs away
// then.
bool IsAtNewestLevel() {
    return GameState::Instance().LastOpenedLevel() == GameState::Instance().CurrentLevel();
}

bool CheckRateUs() {
    // With RateUsLevel at 5, the dialog is due at last opened levels 6, 21 and 36.
    return IsAtNewestLevel() && (GameState::Instance().LastOpenedLevel() - Flags().RateUsLevel - 1) % RateUsPeriod == 0;
}

bool CheckNeedInitNotifications() {
    // The level must match exactly, so a player who is already past it gets no notification setup
    // from here.
    return IsAtNewestLevel() && GameState::Instance().LastOpenedLevel() == SettledInLevel &&
           !NotificationsManager::Instance().GetNotificationsInitialized();
}

bool CanShowCollection() {
    return Flags().AbSpecial && GameState::Instance().LastOpenedLevel() >= SettledInLevel &&
           SecretCollectionController::Instance().CanShowInWinPopup();
}

/// Whether Continue first shows a video of its own, to a player who has watched none by choice.
bool CheckCheatRewarded() {
    const GameFlags& flags = Flags();
    const int level = GameState::Instance().PlayedLevel();
    // The order matters: `CheatLevelMod >= 1` keeps the modulo below from dividing by zero. With a
    // start of 10 and a mod of 3, levels 12, 15 and 18 qualify.
    const bool isDue = flags.CheatEnabled && flags.CheatLevelMod >= 1 && !PlayerPrefsHelper::IsPayer() &&
                       WinPopup::IsRewardedNotUsed() && level >= flags.CheatLevelStart &&
                       level % flags.CheatLevelMod == 0 && AdController::RewardedVideoIsReady();
    DebugLog("[RewardedCheat] Cheat rewarded {}. cheat = {}, complete level = {}, cheatLevelStart = {}, "
             "cheat level mod = {}, IsRewardedNotUsed = {} ",
             isDue ? "shown" : "not shown", flags.CheatEnabled, level, flags.CheatLevelStart, flags.CheatLevelMod,
             WinPopup::IsRewardedNotUsed());
    return isDue;
}

// Needs no popup, so the player is paid even if it has gone. `countsLater` is for the new window,
// where CountAdCoins refreshes the counter after its particles.
void PayForVideo(int coins, bool countsLater) {
    WinPopup::NoteRewardedWatched();
    DebugLog("[WinPopup] OnRewardedAdComplete");
    AdController::DisableTriggerOnAppUnpaused();
    if (countsLater) {
        Currency::Instance().AddGhostly(coins, RewardLocation);
    } else {
        Currency::Instance().Add(coins, RewardLocation);
    }
}

} // namespace

bool WinPopup::IsRewardedNotUsed() {
    return !Engine::Global<SinceLastContinue>().rewardedWatched;
}

void WinPopup::NoteRewardedWatched() {
    Engine::Global<SinceLastContinue>().rewardedWatched = true;
}

void WinPopup::Describe(Engine::Fields& fields) {
    fields.Required("prizeMeter", _prizeMeter).Required("earnedMoneyText", _earnedMoneyText);
    fields.Required("restartButton", _restartButton).Required("exitButton", _exitButton);
    fields.Required("shareButton", _shareButton).Required("premiumStoryButton", _premiumStoryButton);
    fields.Required("heistBt", _heistBt).Required("removeAdBt", _removeAdBt);
    fields.Required("secretCollectionUi", _secretCollectionUi);

    fields.Required("adButton", _adButton).Required("continueButton", _continueButton);
    fields.Required("adEarnedMoneyText", _adEarnedMoneyText).Required("adMultiText", _adMultiText);

    fields.Required("adButtonNew", _adButtonNew).Required("continueButtonNew", _continueButtonNew);
    fields.Required("rewardNewText", _rewardNewText).Required("gauge", _gauge).Required("uiBlocker", _uiBlocker);
    fields.Required("adRewardNewText", _adRewardNewText);
    fields.Required("adCoinParticles", _adCoinParticles).Required("continueCoinParticles", _continueCoinParticles);
}

void WinPopup::OnEnable() {
    Bus().OnPrizePopupClosed.Receive.Add(this, &WinPopup::OnPrizePopupClosed);
}

void WinPopup::Start() {
    Bus().OnWinPopupShown.Send();
    AdController::SetBannerVisibleByContext(false);
    // Listeners get this message twice: once from Start and again when the showing ends.
    GetPopup().ShowFinished.Add(this, [] { Bus().OnWinPopupShown.Send(); });
    // The sweep loops without end, so it is stopped as the popup begins to hide.
    GetPopup().HideStarted.Add(this, [this] { _gauge->Stop(); });

    // Both flags must be set before the calls below: ShowRewards starts the gauge by the first,
    // and the prize meter, the buttons and the interstitial's delay go by the second.
    _isNewWindow = Flags().AbNewWinWindow;
    _inPrize = PrizeController::Instance().PrizeIsReady();
    _prizeMeter->Follow(GetPopup(), _inPrize);
    ShowRewards();
    BindButtons();
    SetButtonsShown(!_inPrize);

    if (CanShowCollection()) {
        AnalyticCore::Instance().TrackSpecialAvailable();
    }
    StartSideSteps();
    // When a prize is due, OnPrizePopupClosed makes this call instead.
    if (!_inPrize) {
        SecretCollectionController::Instance().ShowByWinPopup();
    }
}

// In every frame, since a purchase may end while the popup is open.
void WinPopup::Update() {
    // SetButtonsShown leaves this button alone. It depends on `_inPrize` here, so it can appear in
    // the first update after the prize popup closes.
    _removeAdBt->Object().SetActive(Flags().NoAdsWinBt && !Flags().AbSpecial && !_inPrize &&
                                    !PlayerPrefsHelper::IsPayer() &&
                                    GameState::Instance().LastOpenedLevel() >= SettledInLevel);
}

void WinPopup::OnDisable() {
    // Undoes the disabling done by a paid video or by InitNotifications.
    AdController::EnableTriggerOnAppUnpaused();
    Bus().OnPrizePopupClosed.Receive.Remove(this);
    Bus().OnWinPopupHided.Send();
}

// Fills the texts of both windows, since SetButtonsShown decides which controls are seen. With a
// base of 50 and a multiplier of 3, the old window offers 150. The gauge runs in the new window
// only, with doubled multipliers once the AdsWatched quest is completed.
void WinPopup::ShowRewards() {
    const SecretCollectionController& collection = SecretCollectionController::Instance();
    _baseMoneyReward = collection.WinReward();
    _questAdMultiplier = collection.WinAdReward();
    _earnedMoneyText->SetText(fmt::to_string(_baseMoneyReward));
    _rewardNewText->SetText(fmt::to_string(_baseMoneyReward));
    _adMultiText->SetText(fmt::format("x<size=80>{}", _questAdMultiplier));
    _adEarnedMoneyText->SetText(fmt::to_string(_questAdMultiplier * _baseMoneyReward));
    if (_isNewWindow) {
        _gauge->TweenAdsArrow(_baseMoneyReward, collection.IsCompleted(Quests::AdsWatched), _adRewardNewText);
    }
}

void WinPopup::BindButtons() {
    _continueButton->SetAction(this, &WinPopup::OnContinueClick);
    _continueButtonNew->SetAction(this, &WinPopup::OnContinueClick);
    _adButton->SetAction(this, &WinPopup::OnNextLeveAdClick);
    _adButtonNew->SetAction(this, &WinPopup::OnNextLeveAdClick);
    _restartButton->SetAction(this, &WinPopup::OnRestartClick);
    _exitButton->SetAction(this, &WinPopup::OnExitClick);
    _shareButton->SetAction(this, [] { ShareGame("windowWin", GAME_SHARE_TITLE); });
    _premiumStoryButton->SetAction(this, [] { Engine::Popup::Show(PREMIUM_STORY_POPUP_NAME); });
    _heistBt->SetAction(this, [] { Engine::Popup::Show("PopupRobbery", {.queued = true}); });
    _removeAdBt->SetAction(this, [] { IAPService::Instance().BuyNoAds("WinPopup"); });
}

// The old and new controls exclude each other by `_isNewWindow`. While a prize is due everything
// here is hidden, and the call with true later applies the flags and unlocks afresh.
void WinPopup::SetButtonsShown(bool shown) {
    _restartButton->Object().SetActive(shown);
    _exitButton->Object().SetActive(shown);
    _shareButton->Object().SetActive(shown && Flags().ShareButton);
    _continueButton->Object().SetActive(shown && !_isNewWindow);
    _adButton->Object().SetActive(shown && !_isNewWindow);
    _continueButtonNew->Object().SetActive(shown && _isNewWindow);
    _adButtonNew->Object().SetActive(shown && _isNewWindow);
    _gauge->Object().SetActive(shown && _isNewWindow);
    _heistBt->Object().SetActive(shown && HeistController::IsUnlocked());
    _secretCollectionUi->SetActive(shown && CanShowCollection());
    _premiumStoryButton->Object().SetActive(shown && PremiumStoryController::Instance().IsPremiumStoryAllowed());
}

// The system's dialogs take the place of the interstitial.
void WinPopup::StartSideSteps() {
    // Both checks are made before either task starts, and their results also decide about the
    // interstitial below.
    const bool rateUs = CheckRateUs();
    const bool initNotifications = CheckNeedInitNotifications();
    if (rateUs) {
        Run(ShowRateUs());
    }
    if (initNotifications) {
        Run(InitNotifications());
    }
    if (AdsFollowPopups() && !rateUs && !initNotifications) {
        DelayedShowInterstitial(_inPrize ? 1900ms : 750ms);
    }
}

Engine::Task<> WinPopup::ShowRateUs() {
    co_await Engine::Delay(500ms);
    DebugLog("============= Show RateUs Dialog =============");
    RateAppController::ShowRateAppDialog();
}

Engine::Task<> WinPopup::InitNotifications() {
    co_await Engine::Delay(500ms);
    DebugLog("============= Init Notifications =============");
    // Comes before the refresh, so that the trigger is already off if a system dialog pauses the
    // app. OnDisable turns it on again.
    AdController::DisableTriggerOnAppUnpaused();
    NotificationsManager::Instance().RefreshNotifications();
}

// Makes up for what Start held back. The meter is hidden because its prize has been given.
void WinPopup::OnPrizePopupClosed() {
    _inPrize = false;
    SetButtonsShown(true);
    _prizeMeter->Object().SetActive(false);
    SecretCollectionController::Instance().ShowByWinPopup();
}

void WinPopup::OnNextLeveAdClick() {
    // The arrow must stand still before Amount is read, so that the sum can't move on while the
    // video loads. OnRewardAdComplete lets it go again if there is no reward.
    _gauge->Pause();
    // The base reward has been paid already.
    const int coins = _isNewWindow ? std::max(_gauge->Amount() - _baseMoneyReward, 2 * _baseMoneyReward)
                                   : _baseMoneyReward * (_questAdMultiplier - 1);
    AdController::ShowRewardedVideo("LevelFinishMultiplier", [coins, self = Engine::Ref(this)](bool result) {
        if (result) {
            // The coins were captured by value, so payment doesn't depend on the popup. If it has
            // gone, the flag is false and the coins are added the plain way, as no CountAdCoins
            // will follow.
            PayForVideo(coins, self && self->_isNewWindow);
        }
        if (self) {
            self->OnRewardAdComplete(result);
        }
    });
}

void WinPopup::OnRewardAdComplete(bool result) {
    if (!result) {
        _gauge->Resume();
        return;
    }
    // Tells UpdateCurrencyUI that the particles have had their turn, so Continue won't wait for
    // them.
    _isAdsShown = true;
    _adButton->Object().SetActive(false);
    if (_isNewWindow) {
        Run(CountAdCoins());
    }
}

Engine::Task<> WinPopup::CountAdCoins() {
    _gauge->Stop();
    // From here the old window's Continue button serves the new window as well; both buttons lead
    // to OnContinueClick.
    _continueButton->Object().SetActive(true);
    _continueButtonNew->Object().SetActive(false);
    // Stays on for the whole 1.6 seconds. The ad button is still visible for the first 0.6, and a
    // press would start another video.
    _uiBlocker->SetActive(true);
    _adCoinParticles->SetActive(true);
    co_await Engine::RealDelay(600ms);
    Currency::Instance().UpdateUi();
    _adButtonNew->Object().SetActive(false);
    co_await Engine::RealDelay(1s);
    _uiBlocker->SetActive(false);
}

void WinPopup::OnContinueClick() {
    if (!BeginLeaving()) {
        return;
    }
    if (CheckCheatRewarded()) {
        // The result is ignored: Continue goes on however this video ends. It pays no coins and
        // isn't noted as one watched by choice.
        AdController::ShowRewardedVideo("Cheat rewarded", Guard([this](bool) { Run(OnContinueButtonAction(true)); }));
    } else {
        Run(OnContinueButtonAction(false));
    }
}

Engine::Task<> WinPopup::OnContinueButtonAction(bool cheatShown) {
    // Cleared only now, because CheckCheatRewarded has to read it first.
    Engine::Global<SinceLastContinue>().rewardedWatched = false;
    const GameState& game = GameState::Instance();
    // The prestart event is left out when the current level is 6 and not yet complete. A replay of
    // that level does send it.
    if (game.CurrentLevel() == SecondChapterLevel && !game.IsCurrentLevelAlreadyComplete()) {
        DebugWarning("Глава окончена (не отправляем старт)");
    } else {
        AnalyticCore::Instance().CastLevelPrestart(game.CurrentLevel(), "win-continue", cheatShown);
    }
    // The popup must stay open until the coins have been counted, so the message and the hiding
    // come after the wait.
    co_await UpdateCurrencyUI();
    Bus().OnNextLevelClick.Send();
    GetPopup().Hide();
}

// Returns without a pause in the old window or after a rewarded video; otherwise it holds Continue
// back for one second of particles.
Engine::Task<> WinPopup::UpdateCurrencyUI() {
    Currency::Instance().UpdateUi();
    if (_isNewWindow && !_isAdsShown) { // The counter has yet to show the base reward.
        _uiBlocker->SetActive(true);
        _continueCoinParticles->SetActive(true);
        co_await Engine::RealDelay(1s);
        _uiBlocker->SetActive(false);
    }
}

void WinPopup::OnRestartClick() {
    if (!BeginLeaving()) {
        return;
    }
    if (AdsFollowPopups()) {
        AdController::TryShowInterstitial("WinRestart");
    }
    // Reports the level just played, while Continue reports the current one.
    AnalyticCore::Instance().CastLevelPrestart(GameState::Instance().PlayedLevel(), "win-restart", false);
    Currency::Instance().UpdateUi();
    Bus().OnRestartLevelClick.Send(true);
    GetPopup().Hide();
}

void WinPopup::OnExitClick() {
    if (BeginLeaving()) {
        Currency::Instance().UpdateUi();
        Bus().OnExitClick.Send();
        GetPopup().Hide();
    }
}

} // namespace Tamberlo::Game
