// The game's backend session against the local server, over real sockets.

#include "game/services/profile/Network.h"

#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/level/content/BundleHolder.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/console/LogConsole.h"
#include "game/services/social/FBController.h"
#include "server/Server.h"
#include "server/attributes/AttributeHandlers.h"
#include "tests/game/GameTest.h"
#include "tests/support/TrackerRecords.h"

#include <algorithm>
#include <atomic>
#include <ranges>

namespace Tamberlo::Game {
namespace {

using Engine::Json;
using List = std::vector<int>;

// Runs the game and a local server side by side: a test prepares the server, launches, acts
// through the UI, the bus or the singletons, and then waits for values to turn up on either side.
// The server belongs to the fixture, so its users and attributes outlast Restart(), and the next
// launch meets what the last one stored. Traffic takes real time, so the waits for it go through
// RunInRealTimeUntil, while RunFor gives an unwanted write time to show itself.
class NetworkTest : public Testing::GameTest {
protected:
    /// A player at level 3 with 100 coins, who has not been online yet. A server of held values lists only what a user
    /// holds, and sets no time of registration.
    explicit NetworkTest(bool ofHeldValues = false)
        : _server({.dataFolder = _serverFolder.Path(),
                   .listsUnwrittenAttributes = !ofHeldValues,
                   .setsRegistrationTime = !ofHeldValues}) {
        // Set before any launch, so that the first login finds a local profile to compare with the
        // server's.
        SetProgress(3);
        PlayerPrefsHelper::SetInt("softCurrencyCount", 100);
    }
    // The game has to stop here, in the destructor's body: the members are destroyed right after
    // it, and the server would vanish from under a running game.
    ~NetworkTest() override { Quit(); }

    // The overlay has to come before the launch, since it carries the settings that lead the game
    // to this server. Tests call this again after each Restart().
    void LaunchOnline() {
        Engine::Settings::OverlayFile(_server.GetSite().SettingsFile());
        LaunchIntoLobby(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }
    // Does not wait for the lobby, as it serves the first start of a player at level 1. Later
    // starts, after a win, go through LaunchOnline.
    void LaunchNewPlayerOnline() {
        Engine::Settings::OverlayFile(_server.GetSite().SettingsFile());
        Launch(Engine::Reachability::ReachableViaLocalAreaNetwork);
    }

    // The attributes have a value while the session is in step and lose it when the connection
    // drops. Just after a drop the old value can still be there, so a test that was in step first
    // waits for it to go.
    [[nodiscard]] bool WaitUntilInStep() {
        return RunInRealTimeUntil([] { return Network::Instance().ConnectedAttributes().has_value(); });
    }

    // Asks for the user id at each poll, so after a change of account it looks at the new user's
    // values. It is true at once if the value was there already, so it proves a write just where
    // the value differs from the one before.
    [[nodiscard]] bool ServerGets(const std::string& key, const Json& value) {
        return RunInRealTimeUntil(
            [&] { return _server.GetAttributes().Of(Network::Instance().UserId())[key] == value; });
    }

    /// Signs in to an account whose user has played elsewhere, and gives that user.
    int SignInToAccountWith(const Json& attributes) {
        // The account must be bound and filled before the taps, or the sign-in would find no user
        // who has played elsewhere. The id returned lets a test read the account's attributes
        // whichever user the game is on.
        const int user = _server.GetUsers().Create();
        _server.GetUsers().Bind({.provider = "fb", .login = "100000000000001"}, user);
        _server.GetAttributes().Set(user, attributes);
        Tap("LobbyView/Facebook");
        Tap("SheetSignIn/Alex");
        return user;
    }

    LocalServer::Backend& Backend() { return _server.GetBackend(); }

    // Declared ahead of _server because members are constructed in the order of declaration, and
    // the server is constructed with this folder's path. On destruction the server goes first.
    Testing::TempFolder _serverFolder;
    LocalServer::Server _server;
};

/// A new player, against a server whose profile leaves out what the user has never written instead of listing it empty,
/// and whose registration sets no time of registration.
class NetworkOnAServerOfHeldValuesTest : public NetworkTest {
protected:
    // The base class has already set level 3 and 100 coins. Both are lowered here, so that winning
    // level 1 leads to level 2 and 50 coins.
    NetworkOnAServerOfHeldValuesTest() : NetworkTest(true) {
        SetProgress(1);
        PlayerPrefsHelper::SetInt("softCurrencyCount", 0);
    }

    /// Refuses every write with all its retries, and counts those that carry this value.
    void RefuseWrites(std::string key, Json value) {
        // The key and the value are captured by copy because the backend keeps the handler after
        // this call has returned.
        const auto refuse = [this, key, value](LocalServer::Call& call) {
            // A single write carries its key and value directly, while a batch holds a list of
            // such items under "data". Wrapping the single one in an array lets one check serve
            // both.
            const Json items = call.data.contains("data") ? call.data["data"] : Json::array({call.data});
            // Adds at most 1 for each call, however many items match, so the sum counts requests
            // and can be compared with the number of tries.
            _refusedWithTheValue += std::ranges::any_of(
                items, [&](const Json& item) { return item["key"] == key && item["val"] == value; });
            return std::string("serviceOffline");
        };
        Backend().Handle("attr.set", refuse);
        Backend().Handle("attr.setMulti", refuse);
    }
    void TakeWritesAgain() {
        // Registers the standard handlers over the refusing ones, on the same attributes and
        // users, so what the server held until now stays.
        LocalServer::AddAttributeHandlers(Backend(), _server.GetAttributes(), _server.GetUsers(), false);
    }

    /// Every value that the game has sent to the server to be stored, in order.
    std::vector<Json> Written() {
        // Single writes come first and the items of the batches follow, since the backend lists
        // its requests by the name of the call.
        std::vector<Json> written = Backend().Requests("attr.set");
        for (const Json& batch : Backend().Requests("attr.setMulti")) {
            std::ranges::copy(batch["data"], std::back_inserter(written));
        }
        return written;
    }
    // Repeats are kept, so a test that expects exactly one value also proves that it was sent
    // once.
    std::vector<Json> WrittenValuesOf(const std::string& key) {
        std::vector<Json> values;
        for (const Json& item : Written()) {
            if (item["key"] == key) {
                values.push_back(item["val"]);
            }
        }
        return values;
    }

    static std::vector<Json> Events() { return Testing::Recorded("amplitude", {{"call", "event"}}, "properties"); }

    /// In the prefs, in the user properties, and in every event after the first `since`, of which there are some.
    static void ExpectDay(int day, const std::string& installDate, std::size_t since) {
        EXPECT_EQ(PlayerPrefsHelper::GetInt("day"), day);
        EXPECT_EQ(PlayerPrefsHelper::GetString("installDate"), installDate);
        EXPECT_EQ(Testing::ProductProperty("day").back(), day);
        EXPECT_EQ(Testing::ProductProperty("installDate").back(), installDate);
        const std::vector<Json> events = Events();
        // Without some new events the loop below would have nothing to check and would pass.
        EXPECT_GT(events.size(), since);
        for (const Json& event : events | std::views::drop(since)) {
            EXPECT_THAT(event, Testing::Has(Json{{"day", day}, {"installDate", installDate}}.dump()));
        }
    }

    // Raised in the server's handler while the test polls it, hence atomic.
    std::atomic<int> _refusedWithTheValue = 0;
};

TEST_F(NetworkTest, AFailedFetchIsNoProfileAndNothingIsPushedWithoutOne) {
    // This error answers the first fetch; the one after the reconnection below succeeds.
    Backend().Script("attr.getAll", "paramsWrong");
    LaunchOnline();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("attr.getAll paramsWrong"); }));
    const int user = Network::Instance().UserId();
    // Level 9 is ahead of the device's 3. A registration 86400 seconds ago makes today day 2,
    // because the day of registration itself counts as day 1.
    _server.GetAttributes().Set(
        user, {{"lastOpenedLevel", 9}, {"softCurrencyCount", 700}, {"regTS", Engine::Time::UnixSeconds() - 86400}});
    // Takes the device to level 4. Pushed without a fetched profile, that would overwrite the
    // server's 9.
    WinLevel(3);
    // A write that must not happen cannot be waited for, so the game gets two seconds in which to
    // make it.
    RunFor(2s);
    EXPECT_FALSE(Network::ValidProfile());
    EXPECT_EQ(_server.GetAttributes().Of(user)["lastOpenedLevel"], 9);

    // A new connection brings a new login and a second fetch. The server's higher level then wins,
    // and its 700 coins replace those on the device.
    Backend().DropConnections();
    ASSERT_TRUE(WaitUntilInStep());
    EXPECT_EQ(GameState::Instance().LastOpenedLevel(), 9);
    EXPECT_EQ(Currency::Instance().Count(), 700);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("day"), 2);
    EXPECT_EQ(PlayerPrefsHelper::GetString("installDate"), "2025-06-01");
}

TEST_F(NetworkTest, AProfileIsCappedAtTheLevelsThatExistButNotBeforeThoseAreKnown) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    Network::Instance().PushData("lastOpenedLevel", 900);
    EXPECT_EQ(Network::Instance().CurrentUserData().lastOpenedLevel, BundleHolder::LevelCount());

    // With the holder gone the game has no number of levels to cap at, so 901 has to stay as
    // pushed. A cap at a count that is not known yet would throw real progress away.
    BundleHolder::Instance().Destroy();
    Step();
    Network::Instance().PushData("lastOpenedLevel", 901);
    EXPECT_EQ(Network::Instance().CurrentUserData().lastOpenedLevel, 901);
}

TEST_F(NetworkTest, WritesLostWithTheConnectionAreMadeUpForAtTheNextLogin) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    // Lets the first balance arrive before the break, so that the 130 expected later can come from
    // nothing but the making up.
    ASSERT_TRUE(ServerGets("softCurrencyCount", 100));

    // The connection goes before the game runs another step, so the write of 125 is lost. The 5
    // coins are added once the game has noticed the break, which gives 100 + 25 + 5 = 130.
    Currency::Instance().Add(25, "test");
    Backend().DropConnections();
    ASSERT_TRUE(RunInRealTimeUntil([] { return !Network::Instance().ConnectedAttributes(); }));
    Currency::Instance().Add(5, "test");

    EXPECT_TRUE(ServerGets("softCurrencyCount", 130));
    EXPECT_EQ(Currency::Instance().Count(), 130);

    // An ordinary push shows that writing works again after the reconnection, and changes the
    // local copy at once.
    Network::Instance().PushData("premiumProgress", List{1, 0, 0, 0, 0});
    EXPECT_EQ(Network::Instance().CurrentUserData().premiumProgress, (List{1, 0, 0, 0, 0}));
    EXPECT_TRUE(ServerGets("premiumProgress", {1, 0, 0, 0, 0}));
}

TEST_F(NetworkTest, AReconnectionTakesInWhatAnotherDeviceHasWonInsteadOfWritingOverIt) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    ASSERT_TRUE(ServerGets("softCurrencyCount", 100));

    // Changes the server directly, as another device would. The game learns of it through the
    // fetch at its next login, which the dropped connection brings about.
    _server.GetAttributes().Set(Network::Instance().UserId(), {{"lastOpenedLevel", 9}, {"softCurrencyCount", 700}});
    Backend().DropConnections();
    ASSERT_TRUE(RunInRealTimeUntil([] { return GameState::Instance().LastOpenedLevel() == 9; }));

    // Level 3 lies below the 9 just taken in, so the win adds 50 coins to the 700 but must not
    // send level 4.
    WinLevel(3);
    EXPECT_TRUE(ServerGets("softCurrencyCount", 750));
    EXPECT_TRUE(ServerGets("lastOpenedLevel", 9));
}

TEST_F(NetworkTest, TheDailyBonusRaisesTheServersDayAndNeverLowersIt) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    Bus().OnTakeDailyPressed.Send();
    EXPECT_TRUE(ServerGets("dailyBonusDay", 1));
    EXPECT_TRUE(ServerGets("dailyBonusReceivedTS", PlayerPrefsHelper::GetInt("dailyBonusReceivedTS")));

    // Puts the server ahead of the device, which has taken one bonus and would count the next as
    // day 2. After 25 hours another bonus is due, and the higher 5 has to hold in the prefs as
    // well as on the server.
    Network::Instance().PushData("dailyBonusDay", 5);
    Clock().ShiftDate(25h);
    Bus().OnTakeDailyPressed.Send();
    EXPECT_EQ(PlayerPrefsHelper::GetInt("dailyBonusDay"), 5);
    EXPECT_TRUE(ServerGets("dailyBonusDay", 5));
}

TEST_F(NetworkTest, QuestCountersAndStoryProgressReachTheServer) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    Currency::Instance().Remove(40, "test");
    // Stories count from 0, so a level completed while story 1 is being played raises the second
    // entry of the list.
    Bus().OnPlayPremiumStoryPressed.Send(1, "StoryItem");
    Bus().OnLevelCompleted.Send(GameState::Instance().CurrentLevel());
    EXPECT_TRUE(ServerGets("coinsSpent", 40));
    EXPECT_TRUE(ServerGets("premiumProgress", {0, 1, 0, 0, 0}));
}

TEST_F(NetworkTest, ALogSavedAfterAReconnectArrivesWithWhatCameBeforeAndAfter) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    Engine::Log::Info("before the break");
    Backend().DropConnections();
    // Without this wait the next line could still see the old session and return before the
    // reconnection.
    ASSERT_TRUE(RunInRealTimeUntil([] { return !Network::Instance().ConnectedAttributes(); }));
    ASSERT_TRUE(WaitUntilInStep());
    Engine::Log::Info("after the break");

    LogConsole::LogSaved().Raise();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("[LogSender] Sent successfully"); }));
    const std::string uploaded = Engine::Files::ReadOrThrow(_serverFolder / "logs.jsonl");
    EXPECT_THAT(uploaded, testing::HasSubstr("before the break"));
    EXPECT_THAT(uploaded, testing::HasSubstr("after the break"));
}

TEST_F(NetworkTest, KeepingTheDevicesLevelAlsoKeepsWhatWasEarnedBehindThePopup) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    // The account is at level 2, below the device's 3, which brings up the popup that offers to
    // stay. An account ahead of the device, as at level 5 in the next test, brings up PopupMerge1.
    const int account = SignInToAccountWith({{"lastOpenedLevel", 2}, {"softCurrencyCount", 30}});
    WaitForPopup("PopupMerge2");
    // The sign-in itself has ended, although the choice between the profiles is still open.
    EXPECT_FALSE(FBController::Instance().IsInProcess());
    EXPECT_EQ(TextOf("PopupMerge2/Keep"), "Stay on level 3");

    // Earns 50 coins and level 4 behind the popup. Until the choice is made none of it may reach
    // the account, so its 30 coins must stand.
    WinLevel(3);
    RunFor(2s);
    EXPECT_EQ(_server.GetAttributes().Of(account)["softCurrencyCount"], 30) << "before the choice";
    Tap("PopupMerge2/Keep");

    EXPECT_EQ(Network::Instance().UserId(), account);
    // The account's 30 coins and the device's 100 + 50 are added up. The level is the one reached
    // behind the popup, not the 3 on the button.
    EXPECT_EQ(Currency::Instance().Count(), 180);
    EXPECT_TRUE(ServerGets("softCurrencyCount", 180));
    EXPECT_TRUE(ServerGets("lastOpenedLevel", 4));
}

TEST_F(NetworkTest, AChoiceThatWasNotMadeIsOfferedAgainAndOnlyOnce) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    SignInToAccountWith({{"lastOpenedLevel", 5}, {"softCurrencyCount", 30}, {"hasPaid", true}});
    WaitForPopup("PopupMerge1");

    // Leaves the popup unanswered, so the open choice has to survive the restart to be offered
    // again.
    Restart();
    LaunchOnline();
    Tap("PopupMerge1/Change");
    EXPECT_TRUE(PlayerPrefsHelper::IsPayer());

    Restart(); // Before the server has heard of the sum.
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    EXPECT_EQ(GameState::Instance().CurrentLevel(), 5);
    // 100 + 30, added once. Pooling again at this start would give 160, and taking the server's
    // old value would lose the device's share.
    EXPECT_EQ(Currency::Instance().Count(), 130);
}

TEST_F(NetworkTest, AChoiceLeftOpenByAnEarlierVersionIsOfferedToo) {
    // The flag alone, with no account signed in during this run, has to be enough to bring up the
    // popup.
    PlayerPrefsHelper::SetBool("profileOfAnotherUser", true); // That version kept no user with it.
    LaunchOnline();
    WaitForPopup("PopupMerge2");
}

TEST_F(NetworkTest, ACancelledSignInCanBeTriedAgainAndAGoodOneEndsTheOffer) {
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    Tap("LobbyView/Facebook");
    Tap("SheetSignIn/Cancel");
    Tap("PopupLoginFail/Ok");

    Tap("LobbyView/Facebook");
    // Sam's login is bound to no user on the server, so no choice between profiles comes up and
    // the sign-in goes straight through.
    Tap("SheetSignIn/Sam");
    EXPECT_TRUE(RunUntil([] { return !IsActive("LobbyView/Facebook"); }));
    EXPECT_EQ(PlayerPrefsHelper::GetString("fbId"), "100000000000002");
    const Json stored = _server.GetAttributes().Of(Network::Instance().UserId());
    EXPECT_THAT(stored["facebook"].get<std::string>(), testing::HasSubstr("Sam"));
    EXPECT_THAT(Testing::ProductEvents("Social network login"),
                testing::ElementsAre(Testing::Has(R"({"name": "facebook", "result": "cancel"})"),
                                     Testing::Has(R"({"name": "facebook", "result": "success"})")));
}

TEST_F(NetworkOnAServerOfHeldValuesTest, AWinWhoseWriteWasRefusedReachesTheServerAtTheNextStart) {
    // Installed before the launch, so writes are refused from the first login on, but just those
    // that carry level 2 are counted.
    RefuseWrites("lastOpenedLevel", 2);
    LaunchNewPlayerOnline();
    ASSERT_TRUE(WaitUntilInStep());
    WinLevel(1);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return _refusedWithTheValue == 4; })) << "the write and its three retries";
    // Time enough for a fifth try to show up if the game went on by itself.
    RunFor(3s);
    EXPECT_EQ(_refusedWithTheValue, 4) << "a refused write waits for the next one";
    const int user = Network::Instance().UserId();
    // Held() lists what has been stored, so a missing key proves that none of the tries got
    // through.
    EXPECT_FALSE(_server.GetAttributes().Held(user).contains("lastOpenedLevel"));

    TakeWritesAgain();
    Restart();
    LaunchOnline();
    // The device kept its level through the restart. The profile fetched at login lacks it, and
    // that difference has to cause the write.
    ASSERT_EQ(GameState::Instance().LastOpenedLevel(), 2);
    EXPECT_TRUE(ServerGets("lastOpenedLevel", 2));
    EXPECT_TRUE(ServerGets("softCurrencyCount", 50));
}

TEST_F(NetworkOnAServerOfHeldValuesTest, ANewPlayersEmptyStoryListsGoAsEmptyListsAndNothingGoesAsNull) {
    LaunchNewPlayerOnline();
    ASSERT_TRUE(WaitUntilInStep());
    const int user = Network::Instance().UserId();
    // Waits until a list has been stored, since the requests are read just once below.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return _server.GetAttributes().Held(user).contains("premiumProgress"); }));

    const std::vector<Json> written = Written();
    for (const char* list : {"premiumCompleted", "premiumProgress"}) {
        EXPECT_TRUE(std::ranges::any_of(written, [&](const Json& item) {
            return item["key"] == list && item["val"] == Json::array();
        })) << list;
    }
    for (const Json& item : written) {
        EXPECT_FALSE(item["val"].is_null()) << item.dump();
    }
}

TEST_F(NetworkOnAServerOfHeldValuesTest, WhatWasWonOfflineBeforeTheRegistrationReachesTheServer) {
    // The first run has no server settings and no connection, so the win is kept on the device
    // alone until the second run registers the user.
    Launch();
    WinLevel(1);
    Restart();
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    EXPECT_TRUE(ServerGets("lastOpenedLevel", 2));
    EXPECT_TRUE(ServerGets("softCurrencyCount", 50));
}

TEST_F(NetworkOnAServerOfHeldValuesTest, ANewPlayerIsRegisteredAtTheFirstStartAndTheServerIsToldOnce) {
    LaunchNewPlayerOnline();
    ASSERT_TRUE(WaitUntilInStep());
    const int firstStart = AnalyticCore::Instance().InstallTimestamp();
    // Counted before the win, so that ExpectDay looks at the events sent from here on.
    std::size_t since = Events().size();
    WinLevel(1);
    ASSERT_TRUE(ServerGets("lastOpenedLevel", 2));
    EXPECT_TRUE(ServerGets("regTS", firstStart));
    ExpectDay(1, "2025-06-02", since);

    Restart();
    LaunchOnline();
    ASSERT_TRUE(WaitUntilInStep());
    since = Events().size();
    WinLevel(2);
    ASSERT_TRUE(ServerGets("lastOpenedLevel", 3)) << "a write that would carry a pending one";
    ExpectDay(1, "2025-06-02", since);
    EXPECT_EQ(AnalyticCore::Instance().InstallTimestamp(), firstStart);
    // One value over two starts: the second login finds the time on the server and does not send
    // it again.
    EXPECT_THAT(WrittenValuesOf("regTS"), testing::ElementsAre(firstStart));
}

TEST_F(NetworkOnAServerOfHeldValuesTest, ARegistrationTimeTheServerHoldsStaysAsItIsButFor0) {
    LaunchNewPlayerOnline();
    ASSERT_TRUE(WaitUntilInStep());
    const int user = Network::Instance().UserId();
    const int firstStart = AnalyticCore::Instance().InstallTimestamp();
    WinLevel(1);
    ASSERT_TRUE(ServerGets("lastOpenedLevel", 2));

    // The cases build on each other, because the device remembers the earliest time it has seen.
    // The second brings a time 10 days back, which gives 23 May and day 11. The third gives the
    // server's 1 June and day 2, yet the install time stays at the 10 days of the case before.
    const struct {
        int regTS;
        int onServer; ///< What the server holds once the game has taken the profile in.
        int day;
        std::string installDate;
        int installed; ///< The earliest moment that the device now knows of.
    } cases[] = {
        {0, firstStart, 1, "2025-06-02", firstStart}, // As an older game left it, taking none for 0.
        {firstStart - 10 * 86400, firstStart - 10 * 86400, 11, "2025-05-23", firstStart - 10 * 86400},
        {firstStart - 86400, firstStart - 86400, 2, "2025-06-01", firstStart - 10 * 86400},
    };
    // Each case wins a level not won before: 2, 3, then 4. The server then gets 3, 4 and 5, values
    // it did not hold, so each wait proves a new write.
    int level = 2;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.installDate);
        _server.GetAttributes().Set(user, {{"regTS", each.regTS}});
        Restart();
        LaunchOnline();
        ASSERT_TRUE(WaitUntilInStep());
        const std::size_t since = Events().size();
        WinLevel(level);
        ASSERT_TRUE(ServerGets("lastOpenedLevel", ++level));
        ExpectDay(each.day, each.installDate, since);
        EXPECT_TRUE(ServerGets("regTS", each.onServer));
        EXPECT_EQ(AnalyticCore::Instance().InstallTimestamp(), each.installed);
    }
    // One write at the registration and one for the case of 0. The two cases with a real time add
    // none.
    EXPECT_THAT(WrittenValuesOf("regTS"), testing::ElementsAre(firstStart, firstStart));
}

TEST_F(NetworkOnAServerOfHeldValuesTest, ChoosingTheAccountsProfileGivesItTheDevicesRegistrationTime) {
    LaunchNewPlayerOnline();
    ASSERT_TRUE(WaitUntilInStep());
    const int firstStart = AnalyticCore::Instance().InstallTimestamp();
    WinLevel(1);
    ASSERT_TRUE(ServerGets("lastOpenedLevel", 2));
    Restart();
    LaunchOnline();
    // The account has no registration time, so the one it holds later must have come from the
    // device.
    const int account = SignInToAccountWith({{"lastOpenedLevel", 5}});
    WaitForPopup("PopupMerge1");

    Restart(); // So that the choice comes before this run has a profile of its own.
    LaunchOnline();
    Tap("PopupMerge1/Change");
    ASSERT_EQ(Network::Instance().UserId(), account);
    const std::size_t since = Events().size();
    WinLevel(5);
    ASSERT_TRUE(ServerGets("lastOpenedLevel", 6));
    EXPECT_TRUE(ServerGets("regTS", firstStart));
    ExpectDay(1, "2025-06-02", since);
    // The first went to the device's own user, the second to the account after the choice.
    EXPECT_THAT(WrittenValuesOf("regTS"), testing::ElementsAre(firstStart, firstStart)) << "once for each user";
}

} // namespace
} // namespace Tamberlo::Game
