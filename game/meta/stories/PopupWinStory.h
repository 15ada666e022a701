#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Tamberlo::Game {

/// The win popup of a story's episode. It pays the episode's coins, shows how near the prize is, and leads to the next
/// episode, which takes a video unless one was just watched for coins.
class PopupWinStory : public Engine::Component {
public:
    static constexpr int WIN_COINS = 100;
    static constexpr int REWARDED_COINS = 400;
    static constexpr char POPUP_NAME[] = "PopupWinStory";

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void ShowPrize(int progress, int count);
    void ShowPlayButton(bool alternative);
    void HideNextLevelRewardedIcons();

    void OnPlayButtonPressed();
    void OnExitButtonPressed();
    void OnRestartButtonPressed();
    void OnRewardedButtonPressed();
    void ShowRewardedCoins();
    void Hide();

    Engine::Ref<Engine::Popup> _popup;
    Engine::Ref<Engine::Button> _rewardedButton;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _alternativePlayButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _exitButton;
    Engine::Ref<Engine::Text> _moneyLabel;
    Engine::Ref<Engine::Text> _rewardedMoneyLabel;
    Engine::Ref<Engine::Text> _alternativePlayCoins;
    Engine::Ref<Engine::Image> _prizeImage;
    Engine::Ref<Engine::Animator> _prizeAnimator;
    Engine::Ref<Engine::Progressor> _prizeProgressor;
    Engine::Ref<Engine::Particles> _coinsParticles;
    Engine::Ref<Engine::GameObject> _prizeObject;
    Engine::Ref<Engine::GameObject> _characterObject;
    std::vector<Engine::Ref<Engine::GameObject>> _nextLevelRewardedIcons;

    int _storyIndex = -1;
    bool _hasNextEpisode = false;
    bool _isRewardedShown = false;
};

} // namespace Tamberlo::Game
