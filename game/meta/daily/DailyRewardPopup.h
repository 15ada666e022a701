#pragma once

#include "engine/animation/Tween.h"
#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Text.h"
#include "game/meta/daily/DailyBox.h"

#include <string>
#include <vector>

namespace Tamberlo::Game {

/// Shows the daily rewards a week at a time, opens the box that is ready, and otherwise counts down to the next one and
/// offers coins for a video.
class DailyRewardPopup : public Engine::Component {
public:
    static constexpr int AD_REWARD = 200;
    static constexpr char REWARD_POPUP_NAME[] = "PopupReceiveDailyReward";

    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void UpdateUI(bool updateBoxes);
    void UpdateBoxes();
    void ReplaceCoinCounter();
    void UpdateCoins(int coins);
    /// Counts the balance on show up to this.
    void OnCurrencyChanged(int coins);
    void SetTimer(int secondsLeft);
    void StartTimer();
    Engine::Task<> TimerRoutine();

    void OnDailyTaken();
    Engine::Task<> OpenBoxRoutine(int dayOfWeek);
    void ShowReward(const DailyBox& box);
    void OnAdButtonPressed();
    Engine::Task<> ShowAdCoins();

    std::string _timerLocale;
    Engine::Ref<Engine::GameObject> _timerObject;
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Text> _moneyText;
    Engine::Ref<Engine::Button> _adButton;
    Engine::Ref<Engine::Button> _takeButton;
    Engine::Ref<Engine::Progressor> _progressor;
    Engine::Ref<Engine::Particles> _coinsParticles;
    Engine::Ref<Engine::Particles> _lastDayCoinsParticles;
    Engine::Ref<Engine::Particles> _adButtonParticles;
    std::vector<Engine::Ref<DailyBox>> _dailyBoxes;
    std::vector<Engine::Ref<DailyBox>> _dailyProgressBoxes;

    Engine::TaskHandle _timer;
    Engine::Tween _counting;
    /// The balance on show, which waits for the coins to fly.
    int _coins = 0;
    /// The next box; 7 once the week's last has been taken.
    int _dayOfWeek = 0;
    bool _isOpeningBox = false;
};

} // namespace Tamberlo::Game
