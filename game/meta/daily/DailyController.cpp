/*
 * Hands out one reward a day from a configured list and remembers the day and the time of the last
 * one. Init waits for the fetched flags, then takes the state from a valid profile or from the
 * prefs. Taking a reward grants it, moves to the next day, settles the result with the server and
 * starts the wait for the next one.
 */
#include "game/meta/daily/DailyController.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "game/core/Currency.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/IntList.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"
#include "game/services/profile/QuorinAttributesKeys.h"

#include <algorithm>
#include <limits>

namespace Tamberlo::Game {

ENGINE_COMPONENT(DailyController);

namespace {

int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// The item id or the number of coins that an entry of the list stands for.
int Amount(int entry) {
    // Widened before abs, because the lowest int has no positive counterpart: -2147483648 ends up
    // as 2147483647.
    return Saturate(std::abs(std::int64_t{entry}));
}

} // namespace

void DailyController::InitSingleton() {
    Object().KeepAcrossLoads();
    if (Flags().IsInitialized) {
        Init();
    } else {
        EventController::AddListener<EventMessage::OnDataFetched>(this, &DailyController::Init);
    }
}

void DailyController::Init() {
    EventController::RemoveListener<EventMessage::OnDataFetched>(this);
    // A list that cannot be parsed becomes an empty one, so HasRewardLeft is false and nothing is
    // offered.
    _rewards = ParseIntList(Flags().DailyBonusRewards).value_or(std::vector<int>());
    if (const auto profile = Network::ValidProfile()) {
        UpdateData(*profile);
    } else {
        LoadLocalProgress();
    }
    Bus().OnUserDataUpdated.Receive.Add(this, &DailyController::OnUserDataUpdated);
    Bus().OnTakeDailyPressed.Receive.Add(this, &DailyController::OnTakeDailyPressed);
    // Must be set before the test below, since IsDailyAllowed requires it.
    _isInitialized = true;

    if (IsDailyAllowed() && !IsDailyReady()) {
        Run(RunTimerAsync());
    }
    Bus().OnDailyDataUpdated.Send();
}

void DailyController::LoadLocalProgress() {
    _dailyDay = PlayerPrefsHelper::GetInt(PrefsKeys::DAILY_DAY_KEY, 0);
    _dailyReceivedTS = PlayerPrefsHelper::GetInt(PrefsKeys::DAILY_RECEIVE_TS_KEY, 0);
}

bool DailyController::HasRewardLeft() const {
    // Guards the index used in OnTakeDailyPressed: with seven rewards, days 0 to 6 pass.
    return _dailyDay >= 0 && _dailyDay < std::ssize(_rewards);
}

bool DailyController::IsDailyAllowed() const {
    return Flags().DailyBonusEnabled && _isInitialized && HasRewardLeft();
}

int DailyController::GetTSLeft() const {
    // Summed in 64 bits, so a late timestamp cannot overflow. The result is zero or negative once
    // a day has passed.
    return Saturate(std::int64_t{_dailyReceivedTS} + DAY_SECONDS - Engine::Time::UnixSeconds());
}

bool DailyController::IsItemDaily(int itemId) const {
    return std::ranges::count(_rewards, itemId, Amount) > 0;
}

void DailyController::UpdateData(const UserData& data) {
    _dailyDay = data.dailyBonusDay;
    _dailyReceivedTS = data.dailyBonusReceivedTS;
}

Engine::Task<> DailyController::RunTimerAsync() {
    co_await Engine::WaitUntil([this] { return IsDailyReady(); });
    Bus().OnDailyReady.Send();
}

void DailyController::OnUserDataUpdated(const UserData& data) {
    UpdateData(data);
    Bus().OnDailyDataUpdated.Send();
}

void DailyController::OnTakeDailyPressed() {
    if (!IsDailyReady() || !HasRewardLeft()) {
        return;
    }
    // Grant and new day are saved together. The reward is read and reported under the old day,
    // before the increment.
    PlayerPrefsHelper::SaveTogether([this] {
        const int reward = _rewards[_dailyDay];
        ReceiveReward(reward);
        AnalyticCore::Instance().CastDailyBonus(reward, _dailyDay);
        ++_dailyDay;
        _dailyReceivedTS = Saturate(Engine::Time::UnixSeconds());
        SaveProgress();
    });
    Bus().OnDailyTaken.Send();
    Run(RunTimerAsync());
}

void DailyController::ReceiveReward(int reward) {
    // A positive entry is an item id; any other is coins, so -50 adds 50.
    _lastTakenReward = {.IsItem = reward > 0, .Value = reward};
    if (_lastTakenReward.IsItem) {
        Bus().OnItemPurchased.Send(reward);
    } else {
        Currency::Instance().Add(Amount(reward), LOCATION);
    }
}

void DailyController::SaveProgress() {
    Network& network = Network::Instance();
    // The higher day wins. With 4 here, a server at 3 receives our day and time, while one at 6
    // replaces them. The prefs below then store whichever won.
    if (const auto server = network.ConnectedAttributes()) {
        if (server->dailyBonusDay < _dailyDay) {
            network.PushData(QuorinAttributesKeys::DAILY_DAY_KEY, _dailyDay);
            network.PushData(QuorinAttributesKeys::DAILY_RECEIVE_TS_KEY, _dailyReceivedTS);
        } else if (server->dailyBonusDay > _dailyDay) {
            UpdateData(*server);
        }
    }
    PlayerPrefsHelper::SetInt(PrefsKeys::DAILY_DAY_KEY, _dailyDay);
    PlayerPrefsHelper::SetInt(PrefsKeys::DAILY_RECEIVE_TS_KEY, _dailyReceivedTS);
}

} // namespace Tamberlo::Game
