/*
 * The tests call the analytics facade and read back the events and properties that the trackers
 * recorded. Most use it alone, with the desktop services installed and the facade switched on, so
 * fields that need the running game are absent or at their defaults. Others launch into the lobby
 * to have the level table loaded. Besides the contents of the events, they check which repeated
 * calls are dropped and what allows a report again.
 */
#include "game/services/analytics/AnalyticCore.h"

#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "game/core/PlayerPrefsHelper.h"
#include "platform/desktop/DesktopSdks.h"
#include "tests/game/GameTest.h"
#include "tests/support/TrackerRecords.h"

namespace Tamberlo::Game {
namespace {

using Engine::Json;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

class AnalyticCoreTest : public GameTest {
protected:
    /// The facade alone, without the game around it, as in a run after product analytics was switched on.
    static AnalyticCore& StartAlone() {
        // The services are installed first, because switching the facade on already sends an event
        // to them.
        Platform::InstallDesktopSdks();
        AnalyticCore::Instance().SetEnabled(true);
        return AnalyticCore::Instance();
    }
};

TEST_F(AnalyticCoreTest, EventsCarryTheProfilesDayAndTheVerifiedNetwork) {
    AnalyticCore& analytics = StartAlone();
    PlayerPrefsHelper::SetInt("day", 5);
    PlayerPrefsHelper::SetString("installDate", "2025-05-28");
    SetProgress(3, 9);
    analytics.RefreshFields();
    // The second refresh changes no value, so each property must have been recorded once.
    analytics.RefreshFields();
    EXPECT_THAT(ProductProperty("levelBest"), ElementsAre(9));
    EXPECT_THAT(ProductProperty("dev"), ElementsAre("False"));
    // This event went out when the facade was switched on, before the preferences were written, so
    // it carries the defaults: day 0 rather than 5, and a best level of 1 rather than 9.
    EXPECT_THAT(ProductEvents("App started"), ElementsAre(Has(R"({"day": 0, "installDate": "n/a", "levelBest": 1,
                                                                  "internet_status": "PendingVerification"})")));

    for (const auto& [outcome, status] :
         {std::pair{"ok", "NetVerified"}, std::pair{"fail", "Error"}, std::pair{"cancel", "Mismatch"}}) {
        Engine::Settings::Set("desktop.reachability.verify", outcome);
        // Time has to pass for the network to be verified again with the new outcome. The event
        // sent afterwards carries the status that results, for example Mismatch for cancel.
        RunFor(16s);
        analytics.CastShare("lobby");
        EXPECT_EQ(ProductEvents("Share").back()["internet_status"], status);
    }
    // Losing the connection shows in the next event without any waiting, unlike the outcomes of
    // the verification.
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    analytics.CastShare("lobby");
    EXPECT_THAT(ProductEvents("Share").back(),
                Has(R"({"day": 5, "installDate": "2025-05-28", "levelBest": 9, "internet_status": "Offline"})"));
}

TEST_F(AnalyticCoreTest, APrestartNamesItsBundleOnceTheTableIsRead) {
    StartAlone().CastLevelPrestart(5, "level selector", true);
    const Json early = ProductEvents("Level prestart").at(0);
    // Without the level table the bundle fields are left out rather than sent empty, and
    // cheatShown is missing too, although true was passed.
    EXPECT_FALSE(early.contains("bundleId") || early.contains("bundleName") || early.contains("cheatShown")) << early;

    Restart();
    SetLevelCount(6);
    SetProgress(5);
    LaunchIntoLobby();
    AnalyticCore::Instance().CastPremiumPrestart(5, "win-continue", true);
    // With the table cut to 6 levels, level 5 leads to bundle 1, so the number of the level and
    // that of its bundle differ.
    EXPECT_THAT(ProductEvents("Premium prestart"),
                ElementsAre(Has(R"({"level": 5, "bundleId": 1, "bundleName": "level1.scene", "cheatShown": true})")));
    EXPECT_EQ(AnalyticCore::Instance().StartsCount(), 1);
}

TEST_F(AnalyticCoreTest, OnlyAWinCountsAsAGameWon) {
    AnalyticCore& analytics = StartAlone();
    analytics.CastPremiumFinish("WIN", 51, 100, 20);
    analytics.CastLevelFinish("QUIT", 2, 50, 10);
    // The property is recorded as an addition, and the win adds 1. Quitting must record no
    // addition at all, not even one of 0.
    EXPECT_THAT(ProductProperty("gamesWon", "addUserProperty"), ElementsAre(1));
    EXPECT_THAT(ProductEvents("Premium finish"),
                ElementsAre(Has(R"({"level": 51, "levelLine": "Premium", "time": 20, "bundleId": 0})")));
}

TEST_F(AnalyticCoreTest, RepeatedBundleErrorsAndDisconnectsAreReportedOnce) {
    AnalyticCore& analytics = StartAlone();
    analytics.CastError("BundleLoading", "first");
    // Traced through: "first" is sent and "repeated" dropped, then the level start allows "next
    // level". Neither the prestart nor the error of another kind does the same, so "after another"
    // is dropped.
    analytics.CastError("BundleLoading", "repeated");
    analytics.CastLevelStart(1);
    analytics.CastError("BundleLoading", "next level");
    analytics.CastLevelPrestart(2, "win-continue");
    analytics.CastError("Error", "other");
    analytics.CastError("BundleLoading", "after another");
    EXPECT_THAT(ProductEvents("Error"), ElementsAre(Has(R"({"value": "first"})"), Has(R"({"value": "next level"})"),
                                                    Has(R"({"value": "other"})")));

    analytics.CastServerDisconnect();
    analytics.CastShare("lobby");
    // Another event in between does not make the disconnect worth repeating. A connect does, which
    // brings the total to 2.
    analytics.CastServerDisconnect();
    EXPECT_THAT(ProductEvents("Server disconnect"), SizeIs(1));
    analytics.CastServerConnect("ok");
    analytics.CastServerDisconnect();
    EXPECT_THAT(ProductEvents("Server disconnect"), SizeIs(2));
}

TEST_F(AnalyticCoreTest, TheSubscriptionPopupIsReportedOncePerInstall) {
    for (int run = 0; run < 2; ++run) {
        // The token is set in each pass, before the launch, as the record is looked up by it.
        Engine::Settings::Set("analytics.adjust.tokens.firstWindowDisplay", "window");
        SetProgress(2);
        LaunchIntoLobby();
        AnalyticCore::Instance().TryTrackSubscriptionFirstWindowDisplayButton();
        AnalyticCore::Instance().TryTrackSubscriptionFirstWindowDisplayButton();
        // One record is expected after the two calls of the first run and again after those of the
        // second, so the restart must not let the popup be reported anew.
        EXPECT_THAT(Records("adjust", {{"token", "window"}}), SizeIs(1));
        Restart();
    }
}

} // namespace
} // namespace Tamberlo::Game
