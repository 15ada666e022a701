/*
 * Checks how two profiles become one, in two situations. MergeLocalAndRemoteProfiles joins the
 * profile saved on the device with the same user's profile from the server, where the level
 * decides most values and unsynced purchases are protected. MergeCurrentAndFBProfiles joins two
 * different users and pools what they own. The first reads the device's side from storage, so
 * tests call LocalProfile::Save or write the prefs before merging.
 */
#include "game/services/profile/UserDataMerger.h"

#include "game/core/PlayerPrefsHelper.h"
#include "game/services/profile/LocalProfile.h"
#include "tests/support/EngineTest.h"

namespace Tamberlo::Game {
namespace {

using namespace UserDataMerger;
using List = std::vector<int>;
using UserDataMergerTest = Testing::EngineTest;

// Differs from OnServer in every value set in both but the level, which the caller picks, so a
// merged value tells which side it came from.
UserData OnDevice(int level) {
    return {.softCurrency = 50,
            .lastOpenedLevel = level,
            .rewardedID = 4,
            .dailyBonusDay = 1,
            .specialQuest1Value = 9,
            .specialQuest4Value = 1,
            .items = List{1, 2},
            .equippedItems = List{2},
            .premiumCompleted = List{1, 0},
            .premiumProgress = List{2, 0}};
}

UserData OnServer(int level) {
    return {.isValid = true,
            .userId = 7,
            .regTS = 99,
            .softCurrency = 80,
            .lastOpenedLevel = level,
            .rewardedID = 2,
            .dailyBonusDay = 3,
            .specialQuest1Value = 5,
            .specialQuest4Value = 60,
            .items = List{3, 1},
            .equippedItems = List{3},
            .premiumCompleted = List{0, 1},
            .premiumProgress = List{0, 2}};
}

// Ahead at 12, the device's coins and lists win; behind at 3, the server's do. At 10 each the
// items are united and the higher bonus day is taken. The quest values are the higher of the two
// in all three cases, what is worn comes from the device, and the registration time from the
// server.
TEST_F(UserDataMergerTest, TheHigherLevelWinsAndEqualLevelsAreUnited) {
    const struct {
        int deviceLevel, level, coins, rewardedID, dailyBonusDay;
        List items, premiumProgress;
    } cases[] = {
        {12, 12, 50, 4, 1, {1, 2}, {2, 0}},
        {10, 10, 50, 4, 3, {1, 2, 3}, {0, 2}},
        {3, 10, 80, 2, 3, {3, 1}, {0, 2}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.deviceLevel);
        LocalProfile::Save(OnDevice(each.deviceLevel));
        const UserData merged = MergeLocalAndRemoteProfiles(OnServer(10));
        EXPECT_EQ(merged.lastOpenedLevel, each.level);
        EXPECT_EQ(merged.softCurrency, each.coins);
        EXPECT_EQ(merged.rewardedID, each.rewardedID);
        EXPECT_EQ(merged.dailyBonusDay, each.dailyBonusDay);
        EXPECT_EQ(merged.items, each.items);
        EXPECT_EQ(merged.premiumProgress, each.premiumProgress);
        EXPECT_EQ(merged.specialQuest1Value, 9);
        EXPECT_EQ(merged.specialQuest4Value, 60);
        EXPECT_EQ(merged.equippedItems, List{2});
        EXPECT_EQ(merged.regTS, 99);
    }
}

TEST_F(UserDataMergerTest, WhatWasPaidForOfflineSurvivesUntilTheServerHasIt) {
    LocalProfile::Save({.hasPaid = true, .softCurrency = 8080, .lastOpenedLevel = 10});
    // Marks the device's balance as not yet on the server. A note of 80 leaves the mark, as it is
    // not the saved 8080. A note of 8080 clears it, and the server's 80 is then taken.
    KeepBalanceUntilSynced();
    NoteServerBalance(80);
    EXPECT_TRUE(MergeLocalAndRemoteProfiles(OnServer(10)).hasPaid);
    EXPECT_EQ(MergeLocalAndRemoteProfiles(OnServer(10)).softCurrency, 8080);

    NoteServerBalance(8080);
    EXPECT_EQ(MergeLocalAndRemoteProfiles(OnServer(10)).softCurrency, 80);
}

TEST_F(UserDataMergerTest, PaidCoinsThatOnlyTheServerKnowsOfSurvive) {
    UserData server = OnServer(10);
    server.hasPaid = true;
    // A device that has not heard of the payment takes the server's 80. One that knows of it keeps
    // its own 50, as for equal levels without a purchase.
    for (const auto& [knownOnDevice, balance] : {std::pair(false, 80), std::pair(true, 50)}) {
        LocalProfile::Save({.hasPaid = knownOnDevice, .softCurrency = 50, .lastOpenedLevel = 10});
        EXPECT_EQ(MergeLocalAndRemoteProfiles(server).softCurrency, balance) << knownOnDevice;
    }
}

TEST_F(UserDataMergerTest, AMissingOrDamagedListNeverReplacesARealOne) {
    // Text that cannot be parsed counts as no list, so the server's items are taken.
    PlayerPrefsHelper::SetString("boughtItems", "[1,");
    PlayerPrefsHelper::SetString("premiumCompleted", "[0,0,1,0,0]");
    UserData server = OnServer(1);
    server.premiumCompleted.reset();

    const UserData merged = MergeLocalAndRemoteProfiles(server);
    EXPECT_EQ(merged.items, (List{3, 1}));
    EXPECT_EQ(merged.equippedItems, List{3});
    EXPECT_EQ(merged.premiumCompleted, (List{0, 0, 1, 0, 0}));
    // Five zeros, not a list that holds a 5.
    EXPECT_EQ(merged.premiumProgress, List(5));
}

TEST_F(UserDataMergerTest, APurchaseTheServerHasNotHeardOfSurvivesItsHigherLevel) {
    LocalProfile::Save({.hasPaid = true, .softCurrency = 8050, .lastOpenedLevel = 3, .items = List{1, 2}});
    KeepBalanceUntilSynced();

    // The server's level 10 wins over 3, but the unsynced balance stays and the device's item 2 is
    // added after the server's 3 and 1.
    const UserData merged = MergeLocalAndRemoteProfiles(OnServer(10));
    EXPECT_EQ(merged.lastOpenedLevel, 10);
    EXPECT_EQ(merged.softCurrency, 8050);
    EXPECT_EQ(merged.items, (List{3, 1, 2}));
}

TEST_F(UserDataMergerTest, AnEpisodeWonOfflineIsKeptThoughItsStoryIsUnfinished) {
    LocalProfile::Save({.lastOpenedLevel = 10, .premiumCompleted = List{0, 1, 0}, .premiumProgress = List{1, 2, 0}});
    UserData server = OnServer(10);
    server.premiumProgress = List{0, 2, 1};

    // The higher value wins in each place: 1 from the device, 2 from both, 1 from the server. The
    // result is filled up with zeros to five entries.
    EXPECT_EQ(MergeLocalAndRemoteProfiles(server).premiumProgress, (List{1, 2, 1, 0, 0}));
}

TEST_F(UserDataMergerTest, TwoUsersPoolAllButTheLevelAndWhatIsWorn) {
    UserData account = OnServer(10);
    account.hasPaid = true;
    // Coins are added, 50 + 80, while the counters take the higher value and the items are united,
    // the account's first. Level 3 and item 2 stay the device's, although the account is at level
    // 10. The user id and registration time are left at their defaults, so neither may be carried
    // over.
    const UserData expected{.hasPaid = true,
                            .softCurrency = 130,
                            .lastOpenedLevel = 3,
                            .rewardedID = 4,
                            .dailyBonusDay = 3,
                            .specialQuest1Value = 9,
                            .specialQuest4Value = 60,
                            .items = List{3, 1, 2},
                            .equippedItems = List{2},
                            .premiumCompleted = List{1, 1, 0, 0, 0},
                            .premiumProgress = List{2, 2, 0, 0, 0}};
    EXPECT_EQ(MergeCurrentAndFBProfiles(OnDevice(3), account), expected);
}

} // namespace
} // namespace Tamberlo::Game
