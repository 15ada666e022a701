/*
 * Moves a whole UserData between memory and the device's prefs, and keeps the mark that says the
 * stored profile belongs to another user. Load and Save walk the same two tables, which pair each
 * prefs key with a field, so the two agree on what is stored. The mark is two prefs, a flag and
 * the id of the user who left, written together.
 */
#include "game/services/profile/LocalProfile.h"

#include "game/core/IntList.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"

#include <string>
#include <utility>

namespace Tamberlo::Game::LocalProfile {

namespace {

using namespace PrefsKeys;

constexpr char AnotherUsersKey[] = "profileOfAnotherUser";
constexpr char LeftUserKey[] = "profileOfAnotherUserLeft";

struct StoredNumber {
    std::string key;
    int UserData::* field;
    int fallback = 0;
};

// An entry here is enough to have a number both loaded and saved. The third value is what a
// missing key reads as: levels and rewards start at 1, the rest at 0.
const StoredNumber Numbers[] = {
    {SOFT_CURRENCY_KEY, &UserData::softCurrency},
    {LAST_OPENED_LEVEL_KEY, &UserData::lastOpenedLevel, 1},
    {REWARDED_ID_KEY, &UserData::rewardedID, 1},
    {COMPLETED_LEVELS_FOR_PRIZE_KEY, &UserData::completedLevelsForPrize},
    {DAILY_DAY_KEY, &UserData::dailyBonusDay},
    {DAILY_RECEIVE_TS_KEY, &UserData::dailyBonusReceivedTS},
    {SpecialQuestValueKey(1), &UserData::specialQuest1Value},
    {SpecialQuestValueKey(2), &UserData::specialQuest2Value},
    {SpecialQuestValueKey(3), &UserData::specialQuest3Value},
    {SpecialQuestValueKey(4), &UserData::specialQuest4Value},
    {SpecialQuestValueKey(5), &UserData::specialQuest5Value},
    {SpecialQuestValueKey(6), &UserData::specialQuest6Value},
};

constexpr std::pair<const char*, UserData::List UserData::*> Lists[] = {
    {ITEMS_KEY, &UserData::items},
    {EQUIPPED_ITEMS_KEY, &UserData::equippedItems},
    {PREMIUM_COMPLETED_KEY, &UserData::premiumCompleted},
    {PREMIUM_PROGRESS_KEY, &UserData::premiumProgress},
};

// Text that does not parse gives an empty list, so the result is always a present list, never an
// absent one.
std::vector<int> GetLocalList(const char* key) {
    return ParseIntList(PlayerPrefsHelper::GetString(key)).value_or(std::vector<int>());
}

} // namespace

UserData Load() {
    UserData data{.hasPaid = PlayerPrefsHelper::GetBool(PAYER_KEY)};
    for (const auto& [key, field, fallback] : Numbers) {
        data.*field = PlayerPrefsHelper::GetInt(key, fallback);
    }
    for (const auto& [key, field] : Lists) {
        data.*field = GetLocalList(key);
    }
    return data;
}

void Save(const UserData& data) {
    PlayerPrefsHelper::SaveTogether([&] {
        PlayerPrefsHelper::SetBool(PAYER_KEY, data.hasPaid);
        for (const StoredNumber& number : Numbers) {
            PlayerPrefsHelper::SetInt(number.key, data.*number.field);
        }
        for (const auto& [key, field] : Lists) {
            // Only an absent list is skipped. One that is present but empty is written, and so
            // clears what was stored.
            if (const UserData::List& list = data.*field) {
                PlayerPrefsHelper::SetString(key, ToJsonText(*list));
            }
        }
    });
}

void MarkAnotherUsers(int leftUserId) {
    // If the mark names user 5 and user 7 now leaves without having chosen, it goes on naming 5,
    // whose progress the prefs still hold.
    if (IsAnotherUsers(leftUserId)) {
        return; // This user still owes the choice, and the next one will.
    }
    PlayerPrefsHelper::SaveTogether([&] {
        PlayerPrefsHelper::SetBool(AnotherUsersKey, true);
        PlayerPrefsHelper::SetInt(LeftUserKey, leftUserId);
    });
}

bool IsAnotherUsers(int loggedInUserId) {
    // With a mark that names user 5, this is true for user 7 and false for user 5.
    return PlayerPrefsHelper::GetBool(AnotherUsersKey) && PlayerPrefsHelper::GetInt(LeftUserKey) != loggedInUserId;
}

void ClearAnotherUsers() {
    PlayerPrefsHelper::SaveTogether([] {
        PlayerPrefsHelper::SetBool(AnotherUsersKey, false);
        PlayerPrefsHelper::SetInt(LeftUserKey, 0);
    });
}

void ClearAnotherUsersIfLeft(int loggedInUserId) {
    // The flag is tested by itself because IsAnotherUsers is also false when no mark is set. A
    // mark naming 5 is cleared for user 5 and kept for user 7.
    if (PlayerPrefsHelper::GetBool(AnotherUsersKey) && !IsAnotherUsers(loggedInUserId)) {
        ClearAnotherUsers();
    }
}

} // namespace Tamberlo::Game::LocalProfile
