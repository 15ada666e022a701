/*
 * Keeps the heist's state in the player prefs and mirrors it in fields: the end of the countdown,
 * whether a heist was ever taken, and the last drawn entry of the coin table. Drawing prizes moves
 * the coin index in memory only, and each draw starts again from the stored one, so the offer
 * stays the same until `StoreAsTaken` or `FinishHeist` writes the index. Granting a prize stores
 * none of this, so the caller has to do it.
 */
#include "game/meta/heist/HeistController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/Currency.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/inventory/VisualItems.h"

#include <algorithm>
#include <optional>

namespace Tamberlo::Game {

ENGINE_COMPONENT(HeistController);

namespace {

constexpr char EndTimeKey[] = "heistTS";
// The opposite of `_heistFirstOpen`: 0 or no value means that no heist has been taken yet.
constexpr char FirstOpenKey[] = "heistFirstOpen";
constexpr char MoneyIdKey[] = "heistMoneyId";

constexpr std::array HeistRewardsMoney = {300, 500, 200, 300, 200, 300, 400, 200, 1000, 200, 300, 200, 400, 200,
                                          500, 300, 200, 200, 400, 300, 200, 400, 200,  300, 200, 200, 300};

// Picks the unowned item with the lowest `heistRewardID`. With none left, the search returns the
// end and the heist pays coins instead.
std::optional<int> NextPrizeItem() {
    ItemList items = Market::Instance().GetHeistableItems();
    std::erase_if(items, [](const MarketItem* item) { return VisualItems::Instance().IsItemBought(item->id); });
    const auto first = std::ranges::min_element(items, {}, &MarketItem::heistRewardID);
    return first == items.end() ? std::nullopt : std::optional((*first)->id);
}

} // namespace

bool HeistController::IsUnlocked() {
    // The start level itself is not enough: with a start level of 5, the last opened level must be
    // at least 6.
    return Flags().HeistEnabled && GameState::Instance().LastOpenedLevel() > Flags().HeistStartLevel;
}

void HeistController::ReceivePrize(HeistPrize prize) {
    if (prize.type == HeistPrizeType::Money) {
        Currency::Instance().Add(prize.value, "Heist");
    } else {
        VisualItems::GrantAndWear(prize.value);
    }
}

void HeistController::InitSingleton() {
    EventController::AddListener<EventMessage::OnDataFetched>(this, &HeistController::InitIfUnlocked);
    // A profile can carry the player past the heist's level too.
    Bus().OnGameLevelChanged.Receive.Add(this, &HeistController::InitIfUnlocked);
}

void HeistController::Start() {
    Object().KeepAcrossLoads();
    Engine::Log::Info("[HeistController] TestLogic.HeistEnabled  = {}, LastOpenedLevel = {}, HeistStartLevel = {}",
                      Flags().HeistEnabled, GameState::Instance().LastOpenedLevel(), Flags().HeistStartLevel);
    InitIfUnlocked();
}

// Can run many times, as `Init` reads the stored state again and starts a countdown only if none
// is stored.
void HeistController::InitIfUnlocked() {
    if (IsUnlocked()) {
        Init();
    }
}

void HeistController::Init() {
    _heistFirstOpen = PlayerPrefsHelper::GetInt(FirstOpenKey, 0) == 0;
    _heistPreviousTS = PlayerPrefsHelper::GetInt(EndTimeKey, 0);
    Engine::Log::Info("_heistPreviousTS = {}", _heistPreviousTS);
    if (_heistPreviousTS == 0) {
        RestartTimer();
    }
}

int HeistController::NewEndTime() {
    // A point in time rather than a duration, so the wait goes on while the game is closed.
    return static_cast<int>(Engine::Time::UnixSeconds() + Flags().HeistTimeout);
}

void HeistController::RestartTimer() {
    Engine::Log::Info("RestartTimer");
    _heistPreviousTS = NewEndTime();
    PlayerPrefsHelper::SetInt(EndTimeKey, _heistPreviousTS);
    // Sent after the new end time is set, because listeners read `TimeLeft` straight away.
    EventController::Invoke<EventMessage::HeistTimerRestarted>();
}

Engine::Seconds HeistController::TimeLeft() const {
    return std::chrono::seconds(_heistPreviousTS) - Engine::Time::UtcNow().time_since_epoch();
}

void HeistController::EndFirstOpen() {
    _heistFirstOpen = false;
    PlayerPrefsHelper::SetBool(FirstOpenKey, true);
}

HeistController::Prizes HeistController::GeneratePrizes() {
    // Going back to the stored index is what makes repeated calls give the same coins. From index
    // 0, with an item to offer after the first heist, the prizes are that item, 500 and 200, and
    // the index ends at 2.
    _heistRewardMoneyID = PlayerPrefsHelper::GetInt(MoneyIdKey, 0);
    const std::optional<int> item = NextPrizeItem();
    const HeistPrize first = item ? HeistPrize{HeistPrizeType::Item, *item} : NextMoneyPrize();
    if (_heistFirstOpen) {
        return {first, first, first};
    }
    return {first, NextMoneyPrize(), NextMoneyPrize()};
}

int HeistController::GetNextMoneyReward() {
    Engine::Log::Info("heistRewardMoneyID = {}", _heistRewardMoneyID);
    // Steps before it reads, so index 0 gives entry 1, which is 500. The last entry, 26, wraps to
    // 0, and so does a stored index outside the table.
    const bool hasNext = _heistRewardMoneyID >= 0 && _heistRewardMoneyID < std::ssize(HeistRewardsMoney) - 1;
    _heistRewardMoneyID = hasNext ? _heistRewardMoneyID + 1 : 0;
    return HeistRewardsMoney[_heistRewardMoneyID];
}

void HeistController::FinishHeist() {
    PlayerPrefsHelper::SaveTogether([this] {
        EndFirstOpen();
        PlayerPrefsHelper::SetInt(MoneyIdKey, _heistRewardMoneyID);
        RestartTimer();
    });
}

void HeistController::StoreAsTaken() const {
    PlayerPrefsHelper::SetBool(FirstOpenKey, true);
    PlayerPrefsHelper::SetInt(MoneyIdKey, _heistRewardMoneyID);
    PlayerPrefsHelper::SetInt(EndTimeKey, NewEndTime());
}

} // namespace Tamberlo::Game
