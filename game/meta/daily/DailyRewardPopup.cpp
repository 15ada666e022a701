/*
 * Plays one week of seven boxes from a tap to the reward on show. A tap on a box or on the take
 * button just sends a bus message; the opening starts when `OnDailyTaken` arrives, so the daily
 * reward is granted elsewhere. A loop refreshes the countdown each second and redraws everything
 * once the reward is ready. `_dayOfWeek` picks the next box and moves on before the opening
 * animation runs, while `_isOpeningBox` keeps the buttons and the timer hidden. The balance on
 * show is a number of its own, which catches up with the real one after the animation.
 */
#include "game/meta/daily/DailyRewardPopup.h"

#include "engine/core/Waits.h"
#include "engine/ui/Popup.h"
#include "engine/ui/View.h"
#include "game/core/Currency.h"
#include "game/core/MainMessageBus.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/daily/DailyController.h"
#include "game/services/ads/AdController.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(DailyRewardPopup);

namespace {

constexpr int DaysInWeek = 7;
/// Where the bar stands after each number of boxes.
constexpr std::array<float, DaysInWeek + 1> ProgressPoints = {0, 0.45f, 1.46f, 2.5f, 3.5f, 4.54f, 5.55f, 7};

/// Such as "23:59:59", or "1.00:00:00" from a whole day on.
std::string ClockText(int seconds) {
    const int days = seconds / DailyController::DAY_SECONDS;
    // The remainders drop what the larger units already hold: 100000 seconds make 27 hours, which
    // leave 3, and 1666 minutes, which leave 46, so the text is "1.03:46:40".
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

} // namespace

void DailyRewardPopup::Describe(Engine::Fields& fields) {
    fields.Asset("timerLocale", _timerLocale, "text")("timerObject", _timerObject)("timerText", _timerText);
    fields("moneyText", _moneyText)("adButton", _adButton)("takeButton", _takeButton)("progressor", _progressor);
    fields("coinsParticles", _coinsParticles)("lastDayCoinsParticles", _lastDayCoinsParticles);
    fields("adButtonParticles", _adButtonParticles);
    fields("dailyBoxes", _dailyBoxes)("dailyProgressBoxes", _dailyProgressBoxes);
}

void DailyRewardPopup::Start() {
    UpdateCoins(Currency::Instance().Count());
    _progressor->SetRange(0, DaysInWeek);
    // Day 9 gives 2, the third box of the second week. `UpdateUI` places the bar and the boxes by
    // this, so it has to be set first.
    _dayOfWeek = std::max(DailyController::Instance().DailyDay(), 0) % DaysInWeek;
    UpdateUI(true);
    StartTimer();

    const auto take = [] { Bus().OnTakeDailyPressed.Send(); };
    for (const auto& box : _dailyBoxes) {
        box->Button().SetAction(this, take);
    }
    _takeButton->SetAction(this, take);
    _adButton->SetAction(this, &DailyRewardPopup::OnAdButtonPressed);
    Bus().OnDailyTaken.Receive.Add(this, &DailyRewardPopup::OnDailyTaken);
    ReplaceCoinCounter();
}

void DailyRewardPopup::ReplaceCoinCounter() {
    // The lobby's counter would tell what is in a box before it has opened.
    if (const Engine::Ref counter(Engine::View::Find("Currency")); counter && counter->IsVisible()) {
        counter->Hide();
        // Added only when the counter was visible, so that closing the popup does not bring up one
        // that was hidden before.
        Object().Get<Engine::Popup>()->HideStarted.Add(this, [counter] { counter->Show(); });
    }
}

// Without `updateBoxes` the bar and the boxes stay as they are; redrawing them during an opening
// would jump to the end of its animation.
void DailyRewardPopup::UpdateUI(bool updateBoxes) {
    const bool ready = DailyController::Instance().IsDailyReady();
    _takeButton->Object().SetActive(ready && !_isOpeningBox);
    _adButton->Object().SetActive(!ready && !_isOpeningBox);
    _timerObject->SetActive(!ready && !_isOpeningBox && _dayOfWeek < DaysInWeek);
    if (updateBoxes) {
        _progressor->SetValueAtOnce(ProgressPoints.at(_dayOfWeek));
        UpdateBoxes();
    }
}

void DailyRewardPopup::UpdateBoxes() {
    using enum DailyBox::Look;
    const DailyController& daily = DailyController::Instance();
    // Labels count from 1: on day 9 this is 9 - 2 + 1 = 8, and the boxes read 8 to 14.
    const int firstDay = daily.DailyDay() - daily.DailyDay() % DaysInWeek + 1;
    for (int i = 0; i < DaysInWeek; ++i) {
        const DailyBox::Look look = i < _dayOfWeek                            ? Opened
                                    : i == _dayOfWeek && daily.IsDailyReady() ? Ready
                                                                              : Unavailable;
        const std::string day = std::to_string(firstDay + i);
        _dailyBoxes.at(i)->SetDayText(LocalizationController::GetString("DAY_N", day));
        _dailyBoxes.at(i)->SetLook(look);
        _dailyProgressBoxes.at(i)->SetDayText(day);
        _dailyProgressBoxes.at(i)->SetLook(look);
    }
}

void DailyRewardPopup::UpdateCoins(int coins) {
    _coins = coins;
    _moneyText->SetText(std::to_string(coins));
}

void DailyRewardPopup::OnCurrencyChanged(int coins) {
    _counting.Kill();
    // Starts from the number on show, so a count that is cut off goes on from where it stood. From
    // 100 to 300, half the time shows 200.
    _counting = Engine::Tween(this).To(0, 1, 1s, [this, from = _coins, coins](float share) {
        UpdateCoins(static_cast<int>(std::lerp<double, double, double>(from, coins, share)));
    });
}

void DailyRewardPopup::SetTimer(int secondsLeft) {
    _timerText->SetText(LocalizationController::GetString(_timerLocale, ClockText(secondsLeft)));
}

void DailyRewardPopup::StartTimer() {
    _timer.Stop();
    _timer = Run(TimerRoutine());
}

Engine::Task<> DailyRewardPopup::TimerRoutine() {
    // Each pass asks the controller again, so late wake-ups do not add up. If the reward is ready
    // at the start, the redraw follows without a wait.
    while (!DailyController::Instance().IsDailyReady()) {
        SetTimer(DailyController::Instance().GetTSLeft());
        co_await Engine::Delay(1s);
    }
    UpdateUI(true);
}

void DailyRewardPopup::OnDailyTaken() {
    // The loop ends in a full redraw, which must not fall into the opening animation.
    _timer.Stop();
    if (_dayOfWeek == DaysInWeek) {
        // The popup has stood open since the last box of the week before.
        _dayOfWeek = 0;
        UpdateUI(true);
    }
    // The routine gets the old index while the member is already one further: for the last box it
    // gets 6 and `_dayOfWeek` is 7, which the code after its waits relies on.
    Run(OpenBoxRoutine(_dayOfWeek++));
}

Engine::Task<> DailyRewardPopup::OpenBoxRoutine(int dayOfWeek) {
    _isOpeningBox = true;
    UpdateUI(false);
    _dailyBoxes.at(dayOfWeek)->RunOpenAnimation();
    // The table has one more entry than there are boxes, so the last box finds its end point too.
    // Box 0 takes the bar to 0.45.
    Engine::Tween(this).To(_progressor->Value(), ProgressPoints.at(dayOfWeek + 1), 1s,
                           [this](float value) { _progressor->SetValueAtOnce(value); });
    co_await Engine::Delay(1s);
    _dailyProgressBoxes.at(dayOfWeek)->SetLook(DailyBox::Look::Opened);
    co_await Engine::Delay(500ms);
    _dailyBoxes.at(dayOfWeek)->SetLook(DailyBox::Look::Opened);
    ShowReward(*_dailyBoxes.at(dayOfWeek));
    co_await Engine::Delay(500ms);

    _isOpeningBox = false;
    UpdateUI(false);
    if (_dayOfWeek < DaysInWeek) {
        StartTimer();
    }
    co_await Engine::Delay(500ms);
    // Last, so that the number starts to rise only after the reward has come out.
    OnCurrencyChanged(Currency::Instance().Count());
}

void DailyRewardPopup::ShowReward(const DailyBox& box) {
    if (DailyController::Instance().LastTakenReward().IsItem) {
        Engine::Popup::Show(REWARD_POPUP_NAME);
        return;
    }
    // `_dayOfWeek` has already moved past the opened box, so 7 here means that the week's last one
    // was opened.
    Engine::Particles& coins = _dayOfWeek == DaysInWeek ? *_lastDayCoinsParticles : *_coinsParticles;
    coins.Object().SetWorldPosition(box.Button().Object().WorldPosition());
    coins.Play();
}

void DailyRewardPopup::OnAdButtonPressed() {
    AdController::ShowRewardedVideo("shop", [showCoins = Guard([this] { Run(ShowAdCoins()); })](bool succeed) mutable {
        if (succeed) {
            // The coins are added outside the guarded callback, which does no more than show them.
            Currency::Instance().Add(AD_REWARD, DailyController::LOCATION);
            showCoins();
        }
    });
}

Engine::Task<> DailyRewardPopup::ShowAdCoins() {
    _adButtonParticles->Play();
    co_await Engine::Delay(1500ms);
    OnCurrencyChanged(Currency::Instance().Count());
}

} // namespace Tamberlo::Game
