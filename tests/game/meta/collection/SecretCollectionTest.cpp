/*
 * Follows the secret collection's quests from the events that feed them to the rewards they give.
 * Progress arrives through the bus, the event dispatcher and direct calls, while a received
 * profile or a purchase decides when items are granted. Completion is kept in the player
 * preferences, so many tests relaunch, or set the flags before the launch, to show that nothing is
 * given twice. Announcement popups are part of the result: some paths must queue them and others
 * must stay silent.
 */
#include "engine/ui/Input.h"
#include "engine/ui/Popup.h"
#include "framework/services/runtime/Events.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/services/ads/InterstitialAdSucceedEvent.h"
#include "tests/game/meta/MetaTest.h"

#include <stdexcept>

namespace Tamberlo::Game {

namespace {

struct SecretCollectionTest : MetaTest {
    static SecretCollectionController& Collection() { return SecretCollectionController::Instance(); }
    static int Received() { return VisualItems::Instance().GetReceivedItemsCount(); }
};

TEST_F(SecretCollectionTest, EachQuestCountsItsOwnKindOfPlay) {
    using namespace Corvane::Framework;
    // Two purchases go in but the count expected is 1, so one of these ids must not count.
    // Spending adds up across calls: 120 and 30 make 150.
    LaunchIntoLobby();
    Bus().OnItemPurchased.Send(10);
    Bus().OnItemPurchased.Send(70);
    Currency::Instance().Remove(120, "test");
    Currency::Instance().Remove(30, "test");
    // Of the three ad events, two are to count: the total leaves no room for the rewarded video
    // that failed.
    for (const bool success : {true, false}) {
        RewardedAdResultEvent result;
        result.Success = success;
        EventDispatcher::Dispatch(result);
    }
    EventDispatcher::Dispatch(InterstitialAdSucceedEvent{});
    WinLevel(20);
    Collection().OnQuestProgress(7, 1);
    Engine::Input::PressKey('0');
    RunFor(3s);
    // Read before the relaunch because play time goes on running; afterwards it can only be
    // compared as no smaller.
    const int seconds = Collection().GetValue(Quests::PlayTime);
    EXPECT_NEAR(seconds, 3583, 1);

    Relaunch();
    EXPECT_EQ(Collection().GetValue(Quests::ItemsReceived), 1);
    EXPECT_EQ(Collection().GetValue(Quests::LevelsOpened), 20);
    EXPECT_GE(Collection().GetValue(Quests::PlayTime), seconds);
    EXPECT_EQ(Collection().GetValue(Quests::AdsWatched), 2);
    EXPECT_EQ(Collection().GetValue(Quests::CoinsSpent), 150);
}

TEST_F(SecretCollectionTest, AQuestReachedBeforeTheProfileIsGrantedAfterItAndOnlyOnce) {
    LaunchIntoLobby();
    // The target is reached here, but nothing may complete until a profile has come: the server
    // could already know of the reward.
    Collection().OnQuestProgress(Quests::PerfectLevels, 10);
    Step(5);
    EXPECT_FALSE(Collection().IsCompleted(Quests::PerfectLevels));

    UserData profile = Profile();
    profile.softCurrency = 40;
    profile.specialQuest1Value = 10;
    Receive(profile);
    EXPECT_TRUE(Owns(74));
    // The profile's 40 coins replace the local balance and the quest adds 1000. After the relaunch
    // the same profile brings the balance back to 40, and a second reward would show as 1040
    // again.
    EXPECT_EQ(Coins(), 1040);
    WaitForPopup("PopupReceiveSecretCollectionItem");

    Relaunch();
    Receive(profile);
    EXPECT_TRUE(Collection().IsCompleted(Quests::PerfectLevels));
    EXPECT_EQ(Coins(), 40);
    EXPECT_THAT(Engine::Popup::Queue(), testing::IsEmpty());
}

TEST_F(SecretCollectionTest, AProfileThatHoldsTheItemOrHasPaidCompletesSilently) {
    LaunchIntoLobby();
    UserData profile = Profile();
    profile.specialQuest1Value = 10;
    // The item is already among those owned, so the quest is marked complete without its coins or
    // its popup.
    profile.items = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 74}};
    Receive(profile);
    EXPECT_EQ(Collection().GetItemCount(), 1);

    // Having paid completes the remaining quests but hands out no items: the received count stays
    // at 1, for item 74.
    profile.hasPaid = true;
    Receive(profile);
    EXPECT_TRUE(Collection().AllQuestCompleted());
    EXPECT_EQ(Received(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Engine::Popup::Queue(), testing::IsEmpty());
}

TEST_F(SecretCollectionTest, APurchaseGrantsWhatIsMissingWithoutWaitingForAProfile) {
    // Quest 2 counts as done beforehand, so its item is not granted: five ids follow the nine
    // start items, not six.
    PlayerPrefsHelper::SetBool("specialQuest2Completed", true);
    LaunchIntoLobby();
    // The second pass repeats the purchase after a relaunch and must find the same list and the
    // same 1000 coins.
    for (int delivery = 0; delivery < 2; ++delivery) {
        PlayerPrefsHelper::SetPayer(true);
        Bus().OnNoAdsPurchased.Send("");
        EXPECT_EQ(PlayerPrefsHelper::GetString("boughtItems"), "[1,2,3,4,5,6,7,8,9,74,75,72,71,73]");
        EXPECT_EQ(Coins(), 1000);
        EXPECT_THAT(Engine::Popup::Queue(), testing::IsEmpty());
        Relaunch();
    }
    EXPECT_EQ(Collection().WinReward(), 100);
    EXPECT_EQ(Collection().WinAdReward(), 8);
    EXPECT_EQ(Collection().GetLevelContinuePrice(), 100);

    EXPECT_TRUE(Collection().CanShowInWinPopup());
    Tap("Collection");
    EXPECT_FALSE(Collection().CanShowInWinPopup());
}

TEST_F(SecretCollectionTest, AFailingListenerCostsNeitherTheWinNorTheNextQuest) {
    AllowExceptions();
    SetRemoteConfig({{"special_quest3", 20}});
    LaunchIntoLobby();
    Receive(Profile());
    Engine::Owner listener;
    // The listener throws on every purchase signal, including the one sent for a quest's item. The
    // level, the coins and the completion flag must be saved all the same.
    Bus().OnItemPurchased.Receive.Add(&listener, [](int) { throw std::runtime_error("broken"); });

    WinLevel(20);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("lastOpenedLevel"), 21);
    EXPECT_EQ(Coins(), 50);
    EXPECT_TRUE(Owns(75) && PlayerPrefsHelper::GetBool("specialQuest3Completed"));

    Bus().OnNoAdsPurchased.Send("");
    // Item 75 came with the win and the purchase adds the other five, although the listener still
    // throws at them.
    EXPECT_EQ(Received(), 6);
}

TEST_F(SecretCollectionTest, PlayTimeIsHeldAgainstItsTargetEveryFiveMinutes) {
    SetRemoteConfig({{"special_quest4", 3700}});
    LaunchIntoLobby();
    Receive(Profile());
    // OnQuestProgress adds to the value, so the difference brings it to exactly 3897. That is past
    // the target of 3700, yet the quest completes only when the count gets to 3900, which is 13
    // times 300 seconds.
    Collection().OnQuestProgress(Quests::PlayTime, 3897 - Collection().GetValue(Quests::PlayTime));
    RunFor(1s);
    EXPECT_FALSE(Collection().IsCompleted(Quests::PlayTime));
    RunFor(3s);
    EXPECT_EQ(Collection().GetValue(Quests::PlayTime), 3900);
    EXPECT_TRUE(Owns(72) && PlayerPrefsHelper::GetBool("specialQuest4Completed"));
}

TEST_F(SecretCollectionTest, AnnouncementsComeInTurnAndTheSixthQuestMakesAPayer) {
    // With these four done, the profile's values complete quests 4 and 6 together, and the full
    // set makes the player a payer.
    for (const int quest : {1, 2, 3, 5}) {
        PlayerPrefsHelper::SetBool("specialQuest" + std::to_string(quest) + "Completed", true);
    }
    LaunchIntoLobby();
    UserData profile = Profile();
    profile.specialQuest4Value = 3600;
    profile.specialQuest6Value = 3000;
    Receive(profile);
    EXPECT_TRUE(PlayerPrefsHelper::IsPayer() && IsActive("Collection/AdsOff"));

    for (const char* quest : {"Play for 1 hour", "Spend 3000 coins"}) {
        WaitForPopup("PopupReceiveSecretCollectionItem");
        EXPECT_EQ(TextOf("PopupReceiveSecretCollectionItem/Quest"), quest);
        // The collection popup has to wait until both announcements have been closed; it then
        // opens without its buy button.
        EXPECT_FALSE(Engine::Popup::Find("PopupSecretCollection"));
        Tap("PopupReceiveSecretCollectionItem/Ok");
    }
    WaitForPopup("PopupSecretCollection");
    EXPECT_FALSE(IsActive("PopupSecretCollection/Buy"));
}

} // namespace

} // namespace Tamberlo::Game
