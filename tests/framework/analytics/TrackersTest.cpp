/*
 * Runs the trackers behind a hub and checks what each of them gives to its SDK. The desktop SDKs
 * record the calls in files, which the tests read back by filters on their fields. These records
 * survive Restart, so an expected list covers all the runs of a test so far. Start registers the
 * trackers and initializes the hub, StartFully also removes what holds them back, and NewTokens
 * picks out the Adjust tokens added since it was last called.
 */
#include "engine/core/Loop.h"
#include "engine/core/Settings.h"
#include "framework/analytics/adjust/AdjustTracker.h"
#include "framework/analytics/amplitude/AmplitudeTracker.h"
#include "framework/analytics/facebook/FacebookTracker.h"
#include "framework/analytics/firebase/FirebaseTracker.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "platform/desktop/TrackerLog.h"
#include "tests/framework/analytics/AnalyticsTest.h"

namespace Corvane::Framework::Analytics {
namespace {

using Engine::Json;
using namespace Testing;
using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The four trackers behind a hub, read from the files of their desktop SDKs.
class TrackersTest : public AnalyticsTest {
protected:
    // Has to be called again after each Restart, which leaves an empty hub. Only Amplitude gets a
    // switch in the configuration.
    void Start() {
        const auto adjust = std::make_shared<AdjustTracker>();
        AdjustTokens& tokens = adjust->Tokens();
        tokens.Set(AdjustToken::Purchase, "bought");
        tokens.Set(AdjustToken::AdLoaded, "loaded");
        tokens.Set(AdjustToken::TestsActivation, "tested");
        tokens.Set(AdjustToken::LevelStart, "start");
        tokens.Set(AdjustToken::LevelFinish, "finish");
        tokens.Set(AdjustToken::FirstTap, "tap");
        // These lists add a token at certain numbers: at level 12, or at a total of 5 rewarded
        // ads. The keys of the daily list are seconds, so 120 is two minutes.
        tokens.LevelsStartedCountTokens = {{12, "level12"}};
        tokens.RewardedAdsCountTokens = {{5, "video5"}};
        tokens.DailyUserLifeTimeTokens = {{60, "min1"}, {120, "min2"}, {300, "min5"}, {600, "min10"}};
        adjust->Initialize("app");
        hub->RegisterTracker(std::make_shared<AmplitudeTracker>("key", false), "use_amplitude");
        hub->RegisterTracker(adjust);
        hub->RegisterTracker(std::make_shared<FacebookTracker>());
        hub->RegisterTracker(std::make_shared<FirebaseTracker>());
        hub->Initialize(*config);
    }

    /// Starts, and goes on until every tracker is sending.
    void StartFully(const Json& remote = {{"use_amplitude", true}}) {
        Start();
        // Each of these steps releases something that a tracker would otherwise hold back, as the
        // tests that call only Start show. The run at the end gives the trackers time to send.
        OpenGate();
        FirebaseHelper::Init();
        hub->TrackConsentStatus(ConsentStatus::Obtained);
        Fetch(remote);
        RunFor(500ms);
    }

    // The network and the placement are the same in each call, so a summed record, which has
    // others, can be told from a single one.
    void Earn(AdFormat format, double revenue) {
        hub->TrackAdRevenue({"max", {format, "unit", "network", "win", revenue, "DE"}});
    }

    void StartLevel(int number) { hub->TrackLevelStarted(Level<LevelStartedAnalyticsProperties>(number)); }

    // Fills in the fields that the different kinds of level properties share.
    template <class Properties>
    static Properties Level(int number) {
        Properties level;
        level.LevelNumber = number;
        level.LevelLine = "Main";
        return level;
    }

    static std::vector<Json> TokenEvents(const std::string& token) { return Records("adjust", {{"token", token}}); }

    /// The tokens sent since the last call.
    std::string NewTokens() {
        // Reads the whole list each time and joins the tokens from _tokensSeen on with spaces; if
        // there is nothing new, the result is empty. The index stays right over a Restart, because
        // the fixture and the records both outlive it.
        const auto all = Recorded("adjust", {{"call", "event"}}, "token");
        std::string tokens;
        for (; _tokensSeen < all.size(); ++_tokensSeen) {
            tokens += (tokens.empty() ? "" : " ") + all[_tokensSeen].get<std::string>();
        }
        return tokens;
    }

private:
    std::size_t _tokensSeen = 0;
};

TEST_F(TrackersTest, AFirstStartIsHeldBackUntilItMayBeSentAndASecondIsNot) {
    Start();
    OpenGate();
    // On a first start Amplitude waits, while Facebook is activated at once.
    RunFor(1s);
    EXPECT_THAT(Records("amplitude"), IsEmpty());
    EXPECT_THAT(Records("facebook", {{"call", "activateApp"}}), SizeIs(1));

    Fetch({{"any", 1}});
    RunFor(1s);
    EXPECT_THAT(ProductEvents("App started"), ElementsAre(Has(R"({"count": 0, "_event_type_": "App started"})")));
    EXPECT_THAT(Records("adjust"), IsEmpty()) << "consent is not known yet";

    // Consent that is required but not yet given counts as a refusal: sharing is off, and so is
    // Firebase's storage for ads.
    hub->TrackConsentStatus(ConsentStatus::Required);
    FirebaseHelper::Init();
    RunFor(1s);
    EXPECT_THAT(Records("adjust", {{"call", "sharing"}}), ElementsAre(Has(R"({"enabled": false, "partners":
        {"google_dma": {"eea": "0", "ad_personalization": "0", "ad_user_data": "0"}}})")));
    EXPECT_THAT(Recorded("firebase", {{"call", "consent"}}, "adStorage"), ElementsAre(false));
    // The push token must reach Adjust but stay out of the log, so the log is searched for the
    // very value that was recorded.
    const auto pushTokens = Recorded("adjust", {{"call", "pushToken"}}, "value");
    ASSERT_THAT(pushTokens, SizeIs(1));
    EXPECT_FALSE(Logged().Contains(pushTokens[0].get<std::string>()));

    // The second run has neither a fetch nor a word about consent, yet Amplitude and Adjust both
    // send. The first matcher stands for the record of the first run.
    Restart();
    Start();
    EXPECT_THAT(ProductEvents("App started"), ElementsAre(_, Has(R"({"count": 1, "session": 1})")));
    EXPECT_THAT(Records("adjust", {{"call", "session"}}), SizeIs(2));
}

TEST_F(TrackersTest, ProductAnalyticsSwitchedOffSendsNothingUntilSwitchedOnAgain) {
    StartFully({{"use_amplitude", false}});
    StartLevel(1);
    // The switch concerns Amplitude alone; Adjust still reports the level.
    EXPECT_THAT(TokenEvents("start"), SizeIs(1));
    Restart();
    // No fetch has been answered in this run, so the switch must still hold from the last one.
    Start();
    EXPECT_THAT(Records("amplitude"), IsEmpty());

    Fetch({{"use_amplitude", true}});
    // One start for each run: they were held while the switch was off, not thrown away.
    EXPECT_THAT(ProductEvents("App started"), SizeIs(2));
}

TEST_F(TrackersTest, ActivatesTheExperimentsOnceAndTellsFirebaseWhenItIsUp) {
    const Json remote{{"test_name", "spring"}, {"test_price", "b"}};
    Start();
    hub->TrackConsentStatus(ConsentStatus::NotRequired);
    Fetch(remote);
    RunFor(1s);
    EXPECT_THAT(ProductEvents("TutorialDecide"), IsEmpty()) << "the gate is closed";

    OpenGate();
    RunFor(1s);
    // With the gate open, Firebase is what is still missing, and the log must not claim success
    // before it is up.
    EXPECT_FALSE(Logged().Contains("TutorialDecide sent"));
    FirebaseHelper::Init();
    RunFor(1s);
    // The key test_name becomes the user property testName.
    EXPECT_THAT(ProductProperty("testName"), ElementsAre("spring"));

    // The first run has already activated the experiments, so a second one with the same values
    // must leave each tracker with a single record.
    Restart();
    StartFully(remote);
    EXPECT_THAT(Recorded("adjust", {{"token", "tested"}}, "properties"), ElementsAre(remote));
    EXPECT_THAT(ProductEvents("TutorialDecide"), ElementsAre(Has(remote.dump())));
    EXPECT_THAT(ProductProperty("TutorialDecide"), ElementsAre(true));
    EXPECT_THAT(Records("firebase", {{"name", "TutorialDecide"}}), SizeIs(1));
}

TEST_F(TrackersTest, AttributionBecomesUserPropertiesUnlessItIsAbsentOrFake) {
    Engine::Settings::Set("desktop.attribution.install.CostAmount", 0.5);
    Engine::Settings::Set("desktop.attribution.deeplink", "lomberry://gift");
    StartFully();
    // The user property holds the amount as text, the event further down as a number. The missing
    // campaign gives no property, but a null in the event.
    EXPECT_THAT(ProductProperty("adjust_CostAmount"), ElementsAre("0.5"));
    EXPECT_THAT(ProductProperty("adjust_Campaign"), IsEmpty());
    EXPECT_THAT(ProductProperty("adjust_deeplink"), ElementsAre("lomberry://gift"));
    EXPECT_THAT(
        ProductEvents("Attribution"),
        ElementsAre(Has(R"({"adjust_Network": "Organic", "adjust_Campaign": null, "adjust_CostAmount": 0.5})")));

    // The fake network leaves no trace, so "Videos" from the last run directly follows "Organic"
    // from the first.
    for (const char* network : {"fake", "Videos"}) {
        Restart();
        Engine::Settings::Set("desktop.attribution.install.Network", network);
        StartFully();
    }
    EXPECT_THAT(ProductProperty("adjust_Network"), ElementsAre("Organic", "Videos"));
}

TEST_F(TrackersTest, ReportsLevelsByNameAndByToken) {
    StartFully();
    // Drops the tokens of the start, so that the next call gives those of the levels alone.
    NewTokens();
    hub->SetUserId("77");
    StartLevel(12);
    auto failed = Level<LevelFailedAnalyticsProperties>(12);
    // A lost level does not raise max_level, which is still 0 in its event.
    hub->TrackLevelFailed(failed);
    auto won = Level<LevelCompletedAnalyticsProperties>(12);
    won.LevelTime = 31.9s;
    // The level's real number wins over the custom "level", while "progress" is added. The time of
    // 31.9 s is cut to 31, not rounded.
    won.CustomProperties() = {{"level", "replaced"}, {"progress", 100}};
    hub->TrackLevelCompleted(won);
    // Winning a lower level leaves max_level at 12.
    hub->TrackLevelCompleted(Level<LevelCompletedAnalyticsProperties>(7));
    StartLevel(13);

    // Level 12 sends its own token besides the general one; level 13 has none of its own.
    EXPECT_EQ(NewTokens(), "start level12 finish finish finish start");
    EXPECT_THAT(ProductEvents("Level Finish"),
                ElementsAre(Has(R"({"reason": "LOSE", "max_level": 0})"),
                            Has(R"({"level": 12, "levelName": "Level12", "levelLine": "Main", "time": 31,
                                    "reason": "WIN", "progress": 100, "max_level": 12})"),
                            Has(R"({"level": 7, "max_level": 12})")));
    // Adjust gets the values as text, and level_complete has the number padded to four digits,
    // 0012.
    EXPECT_THAT(TokenEvents("finish"),
                ElementsAre(Has(R"({"partner": {}})"),
                            Has(R"({"properties": {"level_id": "12", "level_time": "31", "level_result": "win"},
                                    "partner": {"level_complete": "0012", "user_id": "77"},
                                    "global": {"session_id": "0", "max_level": "12"}})"),
                            _));
    EXPECT_TRUE(Logged().Contains("TrackEvent LevelsStartedCountTokens[12] level12 { }"));
    EXPECT_THAT(Recorded("firebase", {{"call", "userId"}}, "value"), ElementsAre("77"));
}

TEST_F(TrackersTest, SumsUpBannerRevenueUntilAnotherAdOrAPause) {
    StartFully();
    // These three banners are held back and come out as one record of 3 * 0.25 = 0.75, behind the
    // interstitial that ends the series.
    for (int i = 0; i < 3; ++i) {
        Earn(AdFormat::Banner, 0.25);
    }
    EXPECT_THAT(ProductEvents("Ad revenue"), IsEmpty());
    Earn(AdFormat::Interstitial, 2);
    // Starts a new sum, so 0.5 is not added to the 0.75. It must be sent exactly once, although
    // the loop pauses twice in the next run.
    Earn(AdFormat::Banner, 0.5);
    Restart();
    StartFully();
    for (const bool paused : {true, false, true}) {
        Engine::Loop::Get().SetPaused(paused);
    }

    EXPECT_THAT(ProductEvents("Ad revenue"),
                ElementsAre(Has(R"({"adFormat": "Interstitial", "revenue": 2, "location": "win"})"),
                            Has(R"({"adFormat": "Banner", "revenue": 0.75, "networkName": "cumulative",
                                    "placement": "", "countryCode": "DE"})"),
                            Has(R"({"adFormat": "Banner", "revenue": 0.5})")));
    // Only the product event is summed. The user properties grow with each ad, 3 + 1 + 1 = 5 times
    // in all, and Adjust and Firebase get each banner singly.
    EXPECT_THAT(ProductProperty("adRevenueBanner", "addUserProperty"), ElementsAre(0.25, 0.25, 0.25, 0.5));
    EXPECT_THAT(ProductProperty("adRevenue", "addUserProperty"), SizeIs(5));
    EXPECT_THAT(Recorded("adjust", {{"call", "adRevenue"}}, "unit"),
                ElementsAre("banner", "banner", "banner", "interstitial", "banner"));
    EXPECT_THAT(Records("firebase", {{"name", "BAN"}}), SizeIs(4));
    EXPECT_THAT(Recorded("firebase", {{"name", "ad_impression"}}, "properties"),
                testing::Contains(Has(R"({"ad_platform": "max", "ad_source": "network", "ad_unit_name": "unit",
                                          "ad_format": "Interstitial", "value": 2})")));
    EXPECT_THAT(Records("facebook", {{"call", "activateApp"}}), SizeIs(3)) << "two starts and a resume";
}

TEST_F(TrackersTest, CountsRewardedAds) {
    StartFully();
    NewTokens();
    RewardedAdShownAnalyticsEventProperties video({.AdFormat = AdFormat::Rewarded, .Placement = "win"});
    hub->TrackAdLoaded(video);
    // The totals lie on both sides of 5, and the single token shows that the number has to match
    // exactly.
    for (const int total : {4, 5, 6}) {
        video.TotalRewardedAdsCount = total;
        hub->TrackAdShown(video);
    }
    // An interstitial sends no token and leaves the count of rewarded ads alone.
    hub->TrackAdShown(AdShownAnalyticsEventProperties({.AdFormat = AdFormat::Interstitial}));

    EXPECT_EQ(NewTokens(), "loaded video5");
    EXPECT_THAT(TokenEvents("loaded"),
                ElementsAre(Has(R"({"properties": {"type": "Rewarded", "time_from_sdk_init": "0"}})")));
    EXPECT_THAT(ProductProperty("rewardAdCount"), ElementsAre(4, 5, 6));
    EXPECT_THAT(ProductEvents("Ad shown"), ElementsAre(Has(R"({"type": "REWARDED", "ad_placement": "win"})"), _, _,
                                                       Has(R"({"type": "INTERSTITIAL"})")));
}

TEST_F(TrackersTest, WhatProvesAPurchaseReachesTheTrackersAndNoLog) {
    StartFully();
    // The confidential values begin with "secret", so one search of the log covers them all,
    // including the token inside the receipt.
    PurchaseAnalyticsProperties purchase{.ProductId = "noads",
                                         .ProductStoreSpecificId = "store.noads",
                                         .ProductLocalizedPrice = 2.0000019,
                                         .ProductLocalizedIsoCurrencyCode = "EUR",
                                         .TransactionId = "t-1",
                                         .PriceUsd = 3,
                                         .Receipt = R"({"orderId": "order-1", "purchaseToken": "secret-raw"})",
                                         .ReceiptSignature = "secret-signature",
                                         .PurchaseToken = "secret-token",
                                         .PurchaseDate = std::chrono::sys_seconds(1700000000s),
                                         .RawPurchaseToken = "secret-raw",
                                         .IsFirstPayment = true};
    hub->TrackPurchase(purchase);
    // The same purchase as a subscription takes another way through Adjust: a call of its own
    // instead of the "bought" token.
    purchase.ProductIsSubscription = true;
    hub->TrackPurchase(purchase);
    hub->TrackStartSubscriptionTrial({.ProductId = "noads", .PriceUsd = 3});

    EXPECT_FALSE(Logged().Contains("secret"));
    // transaction_id is the orderId from the receipt, while transactionId keeps the value given
    // with the purchase.
    EXPECT_THAT(TokenEvents("bought"), ElementsAre(Has(R"({"revenue": 2.0000019, "currency": "EUR",
        "transactionId": "t-1",
        "properties": {"transaction_id": "order-1", "is_first_payment": "1", "purchase_token": "secret-token"}})")));
    // The price is in millionths and cut off, so 2.0000019 gives 2000001. The time is in
    // milliseconds, 1700000000 s times 1000. purchaseToken is the raw one here, unlike
    // purchase_token in the event above.
    EXPECT_THAT(Records("adjust", {{"call", "subscription"}}), ElementsAre(Has(R"({"price": "2000001", "sku": "noads",
        "orderId": "order-1", "signature": "secret-signature", "purchaseToken": "secret-raw",
        "purchaseTime": "1700000000000", "properties": {"transaction_id": "order-1", "session_id": "0"}})")));
    // Amplitude gets both purchases as revenue calls, with the price in dollars and the product's
    // id in the store, and no event named "Purchase".
    EXPECT_THAT(Records("amplitude", {{"call", "revenue"}, {"productId", "store.noads"}, {"price", 3}}), SizeIs(2));
    EXPECT_THAT(ProductEvents("Subscription Activation"), SizeIs(1));
    EXPECT_THAT(ProductEvents("Purchase"), IsEmpty());
    EXPECT_THAT(Recorded("facebook", {{"name", "StartTrial"}}, "valueToSum"), ElementsAre(3));
    EXPECT_THAT(Records("firebase", {{"name", "Start Subscription Trial"}}), SizeIs(1));
}

TEST_F(TrackersTest, APurchaseWithoutAnOrderIdGoesByItsTransaction) {
    StartFully();
    // No text, no id, no object, text that does not parse and a null id: in each case the
    // transaction id given with the purchase is used.
    for (const char* receipt : {"", "{}", "[1]", "{broken", R"({"orderId": null})"}) {
        hub->TrackPurchase({.TransactionId = "t-1", .Receipt = receipt});
    }
    EXPECT_THAT(TokenEvents("bought"),
                testing::AllOf(SizeIs(5), testing::Each(Has(R"({"properties": {"transaction_id": "t-1"}})"))));
    // Three of the five receipts are logged as invalid, but the purchase is sent for these too.
    EXPECT_EQ(Logged().Count("Invalid receipt JSON"), 3);
}

TEST_F(TrackersTest, MeasuresEachDayFromItsFirstTap) {
    const auto tap = [] { Engine::Loop::Get().AnyButtonPressed.Raise(); };
    // Moves the clock before the level starts, so that daily tokens whose time has come show up
    // behind the level's own.
    const auto tokensOfALevelAfter = [&](Engine::Seconds span) {
        Clock().Advance(span);
        StartLevel(2);
        return NewTokens();
    };
    StartFully();
    NewTokens();
    EXPECT_EQ(tokensOfALevelAfter(10min), "start") << "nobody has tapped yet";
    tap();
    tap();
    // Two taps count as one first tap, and 30 s fall short of the 60 for min1.
    EXPECT_EQ(tokensOfALevelAfter(30s), "tap start");
    // 30 + 35 = 65 s since the first tap, which passes 60.
    EXPECT_EQ(tokensOfALevelAfter(35s), "start min1");

    Restart();
    StartFully();
    tap();
    // The 65 s of the earlier run still count: with 300 more the total passes 120 and 300, but not
    // 600. Neither the first tap nor min1 is repeated within the day.
    EXPECT_EQ(tokensOfALevelAfter(5min), "start min2 min5");
    // More than a day has gone by since the first tap, so min10 is not made up for.
    EXPECT_EQ(tokensOfALevelAfter(24h), "start") << "the day is over";

    Restart();
    StartFully();
    // This tap opens a new day: its token is sent again and the time counts from zero, so 61 s
    // reach min1 once more.
    tap();
    EXPECT_EQ(tokensOfALevelAfter(61s), "tap start min1");
}

TEST_F(TrackersTest, NumbersTheReportsOfLoadingTheConfiguration) {
    using enum QuorinConfigLoadingStatistics::LoadingState;
    StartFully();
    QuorinConfigLoadingStatistics statistics("1.2");
    statistics.SetState(Loading);
    // These 400 ms and one step of about 16 ms make the 416 ms below, counted from the first
    // state.
    Clock().Advance(400ms);
    Step();
    statistics.SetState(Finished);
    hub->TrackQuorinConfigLoadingStats(statistics);
    // The same statistics can be reported again; fire_count numbers the reports from 0.
    hub->TrackQuorinConfigLoadingStats(statistics);

    EXPECT_THAT(ProductEvents("QuorinConfigLoadingStats"),
                ElementsAre(Has(R"({"fire_count": 0, "state": "Finished", "duration": 416, "state_time_Loading": 0,
                    "history": "[{\"Time\":0,\"State\":\"Loading\"},{\"Time\":416,\"State\":\"Finished\"}]"})"),
                            Has(R"({"fire_count": 1})")));
}

TEST_F(TrackersTest, AFullDiskLosesReportsAndNothingElse) {
    StartFully();
    SetDiskFull(true);
    // The failed write must not reach the caller, and the report is not made up for later.
    hub->TrackPurchase({.ProductId = "lost"});
    SetDiskFull(false);
    // By default nlohmann::json throws when it dumps text that is not UTF-8. The one record
    // expected below is this one, so the bad byte must not cost the report.
    hub->TrackPurchase({.ProductId = "not UTF-8: \xff"});
    EXPECT_THAT(TokenEvents("bought"), SizeIs(1));
}

TEST_F(TrackersTest, ATrackersFileKeepsItsNewestWholeLines) {
    const Platform::TrackerLog log("big");
    // With its other fields each line is a little longer than a tenth of the limit, so ten of them
    // do not fit.
    const std::string filler(Platform::TrackerLog::LargestFile / 10, 'x');
    for (int number = 1; number <= 12; ++number) {
        log.Write("event", {{"number", number}, {"filler", filler}});
    }
    // Nine lines would fit but six remain, so the file is cut back by more than one line at a
    // time. The numbers have no gap, and no line is left in part.
    EXPECT_THAT(Recorded("big", {}, "number"), ElementsAre(7, 8, 9, 10, 11, 12));
}

TEST(AdjustTokens, AdmitOnlyWhatIsRegisteredNow) {
    AdjustTokens tokens;
    tokens.Set(AdjustToken::Purchase, "old");
    // Replaces the earlier token, which must then be refused.
    tokens.Set(AdjustToken::Purchase, "new");
    tokens.RegisterToken("Empty", "");
    // An empty token is not admitted, whether it stands in a list, as here, or under a name, as
    // above.
    tokens.DailyUserLifeTimeTokens = {{60, ""}, {600, "daily"}};
    // NameOf goes from a token to the name it is registered under, with the key in brackets for a
    // list. "Level Start" is refused below because no token has that value.
    EXPECT_EQ(tokens.NameOf("new"), "PurchaseToken");
    EXPECT_EQ(tokens.NameOf("daily"), "DailyUserLifeTimeTokens[600]");
    for (const char* refused : {"old", "", "Level Start"}) {
        EXPECT_EQ(tokens.NameOf(refused), std::nullopt) << refused;
    }
}

} // namespace
} // namespace Corvane::Framework::Analytics
