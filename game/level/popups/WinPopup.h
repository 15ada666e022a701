#pragma once

#include "game/core/popups/PopupComponent.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamberlo::Game {

class MultiplierGauge;
class PrizeMeter;

/// Shows what a won level has paid, offers to multiply it for a video, and leads on to the next level, a replay or the
/// lobby. The win itself is booked before it opens. The old window multiplies by a fixed number, the new one by a
/// gauge.
class WinPopup : public PopupComponent {
public:
    /// Whether the player has watched no rewarded video since the last Continue.
    static bool IsRewardedNotUsed();
    static void NoteRewardedWatched();

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowRewards();
    void BindButtons();
    void SetButtonsShown(bool shown);
    void StartSideSteps();
    Engine::Task<> ShowRateUs();
    Engine::Task<> InitNotifications();
    void OnPrizePopupClosed();

    void OnNextLeveAdClick();
    void OnRewardAdComplete(bool result);
    Engine::Task<> CountAdCoins();

    /// True for the first press of Continue, Restart or Exit only.
    bool BeginLeaving() { return !std::exchange(_isLeaving, true); }
    void OnContinueClick();
    Engine::Task<> OnContinueButtonAction(bool cheatShown);
    Engine::Task<> UpdateCurrencyUI();
    void OnRestartClick();
    void OnExitClick();

    Engine::Ref<PrizeMeter> _prizeMeter;
    Engine::Ref<Engine::Text> _earnedMoneyText;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Button> _shareButton;
    Engine::Ref<Engine::Button> _premiumStoryButton;
    Engine::Ref<Engine::Button> _heistBt;
    Engine::Ref<Engine::Button> _removeAdBt;
    Engine::Ref<Engine::GameObject> _secretCollectionUi;

    // The old window.
    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _continueButton;
    Engine::Ref<Engine::Text> _adEarnedMoneyText;
    Engine::Ref<Engine::Text> _adMultiText;

    // The new window.
    Engine::Ref<Engine::Button> _adButtonNew;
    Engine::Ref<Engine::Button> _continueButtonNew;
    Engine::Ref<Engine::Text> _rewardNewText;
    Engine::Ref<Engine::Text> _adRewardNewText;
    Engine::Ref<MultiplierGauge> _gauge;
    Engine::Ref<Engine::GameObject> _adCoinParticles;
    Engine::Ref<Engine::GameObject> _continueCoinParticles;
    Engine::Ref<Engine::GameObject> _uiBlocker;

    bool _isNewWindow = false;
    int _baseMoneyReward = 0;
    int _questAdMultiplier = 0;
    bool _isAdsShown = false;
    bool _inPrize = false; ///< The buttons wait for the prize popup to close.
    bool _isLeaving = false;
};

} // namespace Tamberlo::Game
