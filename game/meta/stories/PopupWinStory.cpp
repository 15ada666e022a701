/*
 * Closes a premium story level: it pays the win, shows how far the story's prize has come and
 * offers the ways onward. Start adds the coins, has ShowPrize set up the progress bar and works
 * out whether another episode follows. That answer and whether the bonus video was watched decide
 * what the play button does. Watching the video adds more coins and also spares the player the
 * video before the next episode.
 */
#include "game/meta/stories/PopupWinStory.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "game/core/Currency.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(PopupWinStory);

void PopupWinStory::Describe(Engine::Fields& fields) {
    fields("popup", _popup)("playButton", _playButton)("alternativePlayButton", _alternativePlayButton);
    fields("rewardedButton", _rewardedButton)("restartButton", _restartButton)("exitButton", _exitButton);
    fields("moneyLabel", _moneyLabel)("rewardedMoneyLabel", _rewardedMoneyLabel);
    fields("alternativePlayCoins", _alternativePlayCoins)("coinsParticles", _coinsParticles);
    fields("prizeObject", _prizeObject)("prizeImage", _prizeImage)("prizeAnimator", _prizeAnimator);
    fields("prizeProgressor", _prizeProgressor)("characterObject", _characterObject);
    fields("nextLevelRewardedIcons", _nextLevelRewardedIcons);
}

void PopupWinStory::Start() {
    _playButton->SetAction(this, &PopupWinStory::OnPlayButtonPressed);
    _alternativePlayButton->SetAction(this, &PopupWinStory::OnPlayButtonPressed);
    _exitButton->SetAction(this, &PopupWinStory::OnExitButtonPressed);
    _restartButton->SetAction(this, &PopupWinStory::OnRestartButtonPressed);
    _rewardedButton->SetAction(this, &PopupWinStory::OnRewardedButtonPressed);
    // The play button relies on this when it sends the message itself, since that branch does not
    // hide the popup.
    Bus().OnPlayPremiumStoryPressed.Receive.Add(this, [this](int, const std::string&) { _popup->Hide(); });
    AdController::SetBannerVisibleByContext(false);

    // Paid as the popup starts, so the win coins do not depend on which button is pressed.
    Currency::Instance().Add(WIN_COINS, POPUP_NAME);
    _moneyLabel->SetText(std::to_string(WIN_COINS));
    _alternativePlayCoins->SetText(std::to_string(WIN_COINS));
    _rewardedMoneyLabel->SetText(std::to_string(REWARDED_COINS));

    const PremiumStoryController& stories = PremiumStoryController::Instance();
    _storyIndex = stories.CurrentStory();
    const int progress = stories.GetStoryProgress(_storyIndex);
    const int count = stories.GetStoryMaxProgress(_storyIndex);
    Engine::Log::Info("[PopupWinStory] Story progress {}/{}", progress, count);
    ShowPrize(progress, count);

    // In a replay the replay's own progress counts. With 5 episodes all done and a replay at 2,
    // the test is 2 < 5 and there is a next episode; without a replay it would be 5 < 5 and there
    // is none.
    _hasNextEpisode = stories.StoryReplayProgress().value_or(progress) < count;
    if (!_hasNextEpisode) {
        HideNextLevelRewardedIcons();
    }
    ShowPlayButton(Flags().AbNewWinWindow);
}

void PopupWinStory::ShowPrize(int progress, int count) {
    const PremiumStoryController& stories = PremiumStoryController::Instance();
    const bool finished = progress == count;
    // A finished story has advanced if this win finished it; an unfinished one has advanced unless
    // the level was a replay.
    const bool hasAdvanced = finished ? stories.IsStoryJustFinished() : !stories.IsLevelReplay();
    if (finished) {
        Engine::Log::Info("[PopupWinStory] Story just finished {}", hasAdvanced);
    }
    // The prize was already won earlier, so the character takes its place.
    const bool wonBefore = finished && !hasAdvanced;
    _prizeObject->SetActive(!wonBefore);
    _characterObject->SetActive(wonBefore);

    _prizeImage->SetPicture(Engine::Picture::Find(stories.GetStoryPrizeSprite(_storyIndex)));
    _prizeProgressor->SetRange(0, static_cast<float>(count));
    // With 5 episodes and a first win of the third, the bar starts at 2 and later runs to 3. A
    // replay of that level leaves it standing at 3.
    _prizeProgressor->SetValueAtOnce(static_cast<float>(hasAdvanced ? progress - 1 : progress));
    if (!hasAdvanced) {
        return;
    }
    // The bar waits until the popup has fully appeared, so the player sees it move.
    _popup->ShowFinished.Add(this, [this, progress] { _prizeProgressor->AnimateTo(static_cast<float>(progress)); });
    // Added after the starting value is set, so that setting it cannot set off the box. The
    // listener removes itself at the full bar, so the trigger fires once.
    _prizeProgressor->ValueChanged.Add(this, [this](float) {
        if (_prizeProgressor->Progress() >= 1) {
            _prizeProgressor->ValueChanged.Remove(this);
            _prizeAnimator->SetTrigger("BoxFull");
        }
    });
}

void PopupWinStory::ShowPlayButton(bool alternative) {
    // The two buttons share one handler, and exactly one of them is switched on.
    _playButton->Object().SetActive(!alternative);
    _alternativePlayButton->Object().SetActive(alternative);
}

void PopupWinStory::HideNextLevelRewardedIcons() {
    for (const auto& icon : _nextLevelRewardedIcons) {
        icon->SetActive(false);
    }
}

void PopupWinStory::OnPlayButtonPressed() {
    // Read before the branches, which may lead to another level, so the report names the level as
    // it stood at the tap.
    const int level = GameState::Instance().CurrentLevel();
    if (!_hasNextEpisode) {
        OnExitButtonPressed();
    } else if (_isRewardedShown) {
        // The bonus video has been watched, so the next episode starts without another one.
        Bus().OnPlayPremiumStoryPressed.Send(_storyIndex, POPUP_NAME);
    } else {
        PremiumStoryController::PlayForVideo(_storyIndex, POPUP_NAME);
    }
    AnalyticCore::Instance().CastPremiumPrestart(level, "win-continue");
}

void PopupWinStory::OnExitButtonPressed() {
    Hide();
    Bus().OnExitClick.Send();
}

void PopupWinStory::OnRestartButtonPressed() {
    Hide();
    Bus().OnRestartLevelClick.Send(true);
    AnalyticCore::Instance().CastPremiumPrestart(GameState::Instance().CurrentLevel(), "win-restart");
}

void PopupWinStory::Hide() {
    _popup->Hide();
    Currency::Instance().UpdateUi();
}

void PopupWinStory::OnRewardedButtonPressed() {
    // The popup may be gone when the video ends. The coins are added regardless, and the display
    // is updated if the popup still exists.
    AdController::ShowRewardedVideo(POPUP_NAME, [popup = Engine::Ref(this)](bool watched) {
        if (!watched) {
            return;
        }
        Engine::Log::Info("[PopupWinStory] OnRewardedAdComplete");
        Currency::Instance().Add(REWARDED_COINS, "PremiumStoryWinAds");
        AdController::DisableTriggerOnAppUnpaused();
        if (popup) {
            popup->ShowRewardedCoins();
        }
    });
}

void PopupWinStory::ShowRewardedCoins() {
    // From here on the play button starts the next episode directly, which is why the video icons
    // are taken away too.
    _isRewardedShown = true;
    _rewardedButton->Object().SetActive(false);
    HideNextLevelRewardedIcons();
    // Brings back the ordinary play button even if the alternative one was in use.
    ShowPlayButton(false);
    _coinsParticles->Play();
    // Only the label counts up, from the win coins to the sum of both rewards; the balance was
    // changed before this call. The cast drops fractions along the way.
    Engine::Tween(this).Wait(500ms).To(WIN_COINS, WIN_COINS + REWARDED_COINS, 1s, [this](float coins) {
        _moneyLabel->SetText(std::to_string(static_cast<int>(coins)));
    });
}

} // namespace Tamberlo::Game
