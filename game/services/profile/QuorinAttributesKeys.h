#pragma once

namespace Tamberlo::Game {

/// The names of the player's attributes on the server.
namespace QuorinAttributesKeys {

inline constexpr char LAST_OPENED_LEVEL_KEY[] = "lastOpenedLevel";
inline constexpr char SOFT_CURRENCY_COUNT_KEY[] = "softCurrencyCount";
inline constexpr char HAS_PAID_KEY[] = "hasPaid";
inline constexpr char COMPLETED_LEVELS_FOR_PRIZE_KEY[] = "completedLevelsForPrize";
inline constexpr char EQUIPED_ITEMS_KEY[] = "equipedItems";
inline constexpr char ITEMS_KEY[] = "items";
inline constexpr char DAILY_DAY_KEY[] = "dailyBonusDay";
inline constexpr char DAILY_RECEIVE_TS_KEY[] = "dailyBonusReceivedTS";
inline constexpr char PREMIUM_PROGRESS_KEY[] = "premiumProgress";
inline constexpr char PREMIUM_COMPLETED_KEY[] = "premiumCompleted";

// The counters of the secret collection's quests 1, 4, 5 and 6.
inline constexpr char LEVELS_PERFECT_COUNT_KEY[] = "levelsPerfectCount";
inline constexpr char GAME_TIME_KEY[] = "gameTime";
inline constexpr char AD_IMPRESSIONS_KEY[] = "adImpressions";
inline constexpr char COINS_SPENT_KEY[] = "coinsSpent";

} // namespace QuorinAttributesKeys

} // namespace Tamberlo::Game
