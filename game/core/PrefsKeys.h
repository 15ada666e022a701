#pragma once

#include <string>

/// The keys that more than one feature uses. Installed games hold data under them: keep every spelling.
namespace Tamberlo::Game::PrefsKeys {

inline constexpr char APP_STARTED_KEY[] = "appStarted";
inline constexpr char PAYER_KEY[] = "payer";
inline constexpr char POLICY_KEY[] = "policy";
inline constexpr char FB_ID_KEY[] = "fbId";
inline constexpr char CURRENT_LEVEL_KEY[] = "currentLevel";
inline constexpr char LAST_OPENED_LEVEL_KEY[] = "lastOpenedLevel";
inline constexpr char SOFT_CURRENCY_KEY[] = "softCurrencyCount";
inline constexpr char ITEMS_KEY[] = "boughtItems";
inline constexpr char EQUIPPED_ITEMS_KEY[] = "equipedItems";
inline constexpr char REWARDED_ID_KEY[] = "rewardedID";
inline constexpr char COMPLETED_LEVELS_FOR_PRIZE_KEY[] = "completedLevelsForPrize";
inline constexpr char DAILY_DAY_KEY[] = "dailyBonusDay";
inline constexpr char DAILY_RECEIVE_TS_KEY[] = "dailyBonusReceivedTS";
inline constexpr char PREMIUM_PROGRESS_KEY[] = "premiumProgress";
inline constexpr char PREMIUM_COMPLETED_KEY[] = "premiumCompleted";
inline constexpr char ALL_QUESTS_COMPLETED_KEY[] = "allQuestCompleted";

/// The keys of a quest of the secret collection, numbered from 1 to 6.
inline std::string SpecialQuestValueKey(int quest) {
    return "specialQuest" + std::to_string(quest) + "Value";
}
inline std::string SpecialQuestCompletedKey(int quest) {
    return "specialQuest" + std::to_string(quest) + "Completed";
}
inline std::string SpecialQuestCompletedShowedKey(int quest) {
    return "specialQuest" + std::to_string(quest) + "CompleteShowed";
}

// Stored straight in the engine's prefs, without the game's prefix.
inline constexpr char STORY_END_POPUP_SHOWN_LIST_KEY[] = "StoryEndPopupShownList";
inline constexpr char CONSUMABLE_TEST_KEY[] = "consumable_test";

} // namespace Tamberlo::Game::PrefsKeys
