#pragma once

#include <array>

namespace Tamberlo::Game {

/// The quests of the secret collection, by their numbers.
namespace Quests {

/// Levels won without a wrong choice. Pays 1000 coins.
inline constexpr int PerfectLevels = 1;
/// Halves the price of going on after a wrong choice.
inline constexpr int ItemsReceived = 2;
/// Halves the prices of skins.
inline constexpr int LevelsOpened = 3;
/// Counted in seconds. Halves the prices of furniture.
inline constexpr int PlayTime = 4;
/// Doubles what a video adds to a win.
inline constexpr int AdsWatched = 5;
/// Doubles the coins of a win.
inline constexpr int CoinsSpent = 6;

inline constexpr std::array All = {PerfectLevels, ItemsReceived, LevelsOpened, PlayTime, AdsWatched, CoinsSpent};

/// The collection's own items start here, and do not count as items received.
inline constexpr int FirstItemId = 70;

/// The item that a quest grants.
constexpr int RewardItemId(int quest) {
    return std::array{74, 70, 75, 72, 71, 73}.at(quest - 1);
}

} // namespace Quests

} // namespace Tamberlo::Game
