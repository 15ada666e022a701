#pragma once

#include <optional>
#include <vector>

namespace Tamberlo::Game {

/// The player's profile, as it travels between the server, the prefs and the features. The default record means that
/// no profile exists yet.
struct UserData {
    /// Absent when the source holds no such list, which is not the same as an empty one.
    using List = std::optional<std::vector<int>>;

    /// Built from the server's attributes.
    bool isValid = false;
    int userId = 0;
    bool hasPaid = false;
    /// The time of registration, in Unix seconds.
    int regTS = 0;
    int softCurrency = 0;
    int lastOpenedLevel = 0;
    int rewardedID = 0;
    int completedLevelsForPrize = 0;
    int dailyBonusDay = 0;
    int dailyBonusReceivedTS = 0;
    int specialQuest1Value = 0;
    int specialQuest2Value = 0;
    int specialQuest3Value = 0;
    int specialQuest4Value = 0;
    int specialQuest5Value = 0;
    int specialQuest6Value = 0;
    List items;
    List equippedItems;
    List premiumCompleted;
    List premiumProgress;

    bool operator==(const UserData&) const = default;
};

} // namespace Tamberlo::Game
