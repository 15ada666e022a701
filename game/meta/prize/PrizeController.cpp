/*
 * Counts won levels towards a prize and picks the next prize item by a cursor over the catalogue's
 * reward numbers. Both numbers come from the player's profile when there is a valid one, otherwise
 * from the device, and later profile updates replace them in memory. The search for a prize works
 * from the stored cursor, which it moves past owned items.
 */
#include "game/meta/prize/PrizeController.h"

#include "engine/scene/GameObject.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/inventory/VisualItems.h"
#include "game/services/profile/Network.h"
#include "game/services/profile/QuorinAttributesKeys.h"

#include <algorithm>

namespace Tamberlo::Game {

ENGINE_COMPONENT(PrizeController);

namespace {

int StoredCursor() {
    // Reward numbering starts at 1, so a player without a stored cursor begins at the first prize.
    return PlayerPrefsHelper::GetInt(PrefsKeys::REWARDED_ID_KEY, 1);
}

void StoreCursor(int cursor) {
    PlayerPrefsHelper::SetInt(PrefsKeys::REWARDED_ID_KEY, cursor);
}

} // namespace

void PrizeController::OnEnable() {
    Bus().OnUserDataUpdated.Receive.Add(this, &PrizeController::OnUserDataUpdated);
}

void PrizeController::Start() {
    Object().KeepAcrossLoads();
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    } else {
        SetStreak(PlayerPrefsHelper::GetInt(PrefsKeys::COMPLETED_LEVELS_FOR_PRIZE_KEY, 0));
        _rewardedID = StoredCursor();
    }
}

void PrizeController::OnDisable() {
    Bus().OnUserDataUpdated.Receive.Remove(this);
}

void PrizeController::OnUserDataUpdated(const UserData& data) {
    // SetStreak, not SaveStreak: a value that came from the profile need not be pushed back to it.
    SetStreak(data.completedLevelsForPrize);
    _rewardedID = data.rewardedID;
}

void PrizeController::SetStreak(int streak) {
    // Holds the streak at its goal: at 3 of 3, one more won level gives 4, which is cut back to 3.
    _completedLevelsForPrize = std::clamp(streak, 0, CountForPrize);
}

void PrizeController::SaveStreak(int streak) {
    SetStreak(streak);
    PlayerPrefsHelper::SetInt(PrefsKeys::COMPLETED_LEVELS_FOR_PRIZE_KEY, _completedLevelsForPrize);
    Network::Instance().PushData(QuorinAttributesKeys::COMPLETED_LEVELS_FOR_PRIZE_KEY, _completedLevelsForPrize);
}

bool PrizeController::PrizeIsReady() {
    // The streak is tested first because GetPrizeInd can move the stored cursor.
    return _completedLevelsForPrize == CountForPrize && GetPrizeInd() != 0;
}

int PrizeController::GetPrizeInd() {
    ItemList prizes = Market::Instance().GetRewardableItems();
    // The records lie in catalogue order, so their addresses break ties.
    std::ranges::sort(prizes, {}, [](const MarketItem* item) { return std::pair(item->rewardID, item); });
    // With 5 prizes numbered 1 to 5, skipping the last stores 6. The next call reads 6, finds
    // nothing and returns 0; the call after it sees 6 here and starts again from 1.
    if (_rewardedID == std::ssize(prizes) + 1) {
        StoreCursor(1);
    }
    _rewardedID = StoredCursor();
    for (const MarketItem* prize : prizes) {
        if (prize->rewardID < _rewardedID) {
            continue;
        }
        if (!VisualItems::Instance().IsItemBought(prize->id)) {
            return prize->id;
        }
        // If the cursor is 2 and prize 2 is owned, 3 is stored and the search goes on with prize
        // 3.
        StoreCursor(++_rewardedID);
    }
    return 0;
}

void PrizeController::SkipPrize() {
    // Changes the stored cursor alone; the member catches up at the next GetPrizeInd.
    StoreCursor(StoredCursor() + 1);
}

} // namespace Tamberlo::Game
