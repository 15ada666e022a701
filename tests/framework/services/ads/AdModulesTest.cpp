/*
 * Drives the interstitial and rewarded ad classes against a source that reports nothing by itself.
 * The tests raise the source's events by hand and compare what comes out: load times, callbacks,
 * result events and the time scale. Both fixtures build the ad on the source, so an event raised
 * there reaches the ad directly. What is checked throughout is that a show ends with the game
 * running at its earlier speed, whatever the order of the reports.
 */
#include "engine/storage/Prefs.h"
#include "framework/services/ads/applovin/AppLovinFullscreenAd.h"
#include "framework/services/runtime/Events.h"
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Corvane::Framework {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
namespace Time = Engine::Time;

/// Says nothing by itself: the test raises its events, in any order.
struct SilentSource : Platform::IFullscreenAdSource {
    // Rounding to whole seconds keeps the frame on which a retry lands out of the comparison.
    void Load(const std::string&) override { loadSeconds.push_back(std::lround(Time::Game().count())); }
    bool IsReady(const std::string&) const override { return ready; }
    void Show(const std::string&, const std::string&) override { ++shows; }

    bool ready = true;
    int shows = 0;
    std::vector<long> loadSeconds;
};

class InterstitialTest : public Testing::EngineTest {
protected:
    void ReturnFromBackground() {
        ad.OnApplicationPause(true);
        ad.OnApplicationPause(false);
    }

    SilentSource source;
    AppLovinInterstitialAd ad{source, {"Interstitial", "unit"}};
    std::vector<bool> results;
    InterstitialCallback record = [this](bool shown) { results.push_back(shown); };
};

// The delays are 1, 2, 4 and 4 seconds, so loads fall at 0, 1, 3, 7 and 11 and the delay stops
// growing at 4. One failure report is enough, because the source stays not ready and the ad keeps
// trying.
TEST_F(InterstitialTest, RetriesLoadsWithGrowingDelaysOfGameTime) {
    source.ready = false;
    ad.Init();
    source.LoadFailed.Raise();
    RunFor(11.5s);
    // With the scale at 0 these ten seconds add no game time, so the retry due at 15 does not
    // come.
    Time::SetScale(0);
    RunFor(10s);
    EXPECT_THAT(source.loadSeconds, ElementsAre(0, 1, 3, 7, 11));

    Time::SetScale(1);
    // A successful load drops the pending retry and sets the delay back. Game time is then 11.5 +
    // 8.5 = 20 when Load is called, and the next try follows after 1 second, at 21, not after 4.
    source.Loaded.Raise({});
    source.loadSeconds.clear();
    RunFor(8.5s);
    ad.Load();
    RunFor(1.5s);
    EXPECT_THAT(source.loadSeconds, ElementsAre(20, 21));
}

TEST_F(InterstitialTest, FreezesTheGameWhileItShowsAndKeepsItsInterval) {
    Time::SetScale(1.5f);
    EXPECT_TRUE(ad.Show("win", record));
    EXPECT_EQ(Time::Scale(), 0);
    // A show refused because another is running gets false as the return value but no callback;
    // otherwise results would hold an entry before the first ad has closed.
    EXPECT_FALSE(ad.Show("win", record));
    EXPECT_THAT(results, IsEmpty()) << "the running show's callback is not refused";
    source.Hidden.Raise({});
    EXPECT_EQ(Time::Scale(), 1.5f);

    // The interval is 45 seconds: at 44.9 a plain show is refused and its callback gets false,
    // while the overload with true passes over the interval.
    Clock().ShiftDate(44.9s);
    EXPECT_FALSE(ad.Show("win", record));
    EXPECT_TRUE(ad.Show(true, "win", record));
    source.DisplayFailed.Raise("Broken");
    EXPECT_EQ(Time::Scale(), 1.5f);
    EXPECT_THAT(results, ElementsAre(true, false, false));

    // Now 45.1 seconds have gone by since the first show. The forced show that failed to display
    // did not start the interval again.
    Clock().ShiftDate(0.2s);
    EXPECT_TRUE(ad.CheckShowConditions());
    // SetAllowed(false) is stronger than the forced show, which the interval could not stop.
    ad.SetAllowed(false);
    EXPECT_FALSE(ad.Show(true, "win", {}));
}

TEST_F(InterstitialTest, ShowsOnReturnFromTheBackgroundUnlessToldNotToOnce) {
    // The refusal holds for one return only, so the second return shows the ad without the flag
    // being set again.
    ad.SetTriggerOnAppUnpaused(false);
    ReturnFromBackground();
    EXPECT_EQ(source.shows, 0);
    ReturnFromBackground();
    EXPECT_EQ(source.shows, 1);

    // This return finds the ad still showing, since Hidden was never raised. The show is ended and
    // the time scale restored, and the count checked at the end proves that no new show began
    // here.
    ReturnFromBackground();
    EXPECT_FALSE(ad.IsShowing()) << "a show that the return interrupted must not keep the game frozen";
    EXPECT_EQ(Time::Scale(), 1);

    ad.SetResetTimerOnAppUnpaused(true);
    ReturnFromBackground();
    EXPECT_EQ(source.shows, 1);
}

class RewardedTest : public Testing::EngineTest, public Engine::Owner {
protected:
    RewardedTest() {
        EventDispatcher::AddListener<RewardedAdResultEvent>(
            this, [this](const RewardedAdResultEvent& result) { events.push_back(result.Success); });
    }

    /// s: show, o: opened, r: reward, c: closed, f: display failed, u: return from the background, .: 300 ms.
    void Play(std::string_view script) {
        for (const char step : script) {
            switch (step) {
            case 's': ad.Show("coins", "win", [this](bool earned, auto&) { callbacks.push_back(earned); }); break;
            case 'o': source.Displayed.Raise({}); break;
            case 'r': source.RewardReceived.Raise({}); break;
            case 'c': source.Hidden.Raise({}); break;
            case 'f': source.DisplayFailed.Raise("Broken"); break;
            case 'u':
                ad.OnApplicationPause(true);
                ad.OnApplicationPause(false);
                break;
            default: RunFor(300ms);
            }
        }
    }

    SilentSource source;
    AppLovinRewardedAd ad{source, {"Rewarded", "unit"}, nullptr};
    std::vector<bool> callbacks;
    std::vector<bool> events;
};

// A close without a reward waits for a late one: in soc.r the reward comes 300 ms after the close
// and still counts, while soc ends as false within the 600 ms played after each script. A second
// reward, as in sor.rc and sorc.r, adds nothing. A new show settles the one before it, so
// soc.s..orc and sosrc give false first, and that false reaches the callback but raises no event.
// In sorco the late opened report leads to a second event, but the callback is not called again.
TEST_F(RewardedTest, EveryOrderOfReportsGivesEachShowOneResultAndLetsTheGameGoOn) {
    const struct {
        std::string_view script;
        std::vector<bool> callbacks;
        std::vector<bool> events;
    } cases[] = {
        {"so...rc", {true}, {true}},
        {"soc.r", {true}, {true}},
        {"soc", {false}, {false}},
        {"sf", {false}, {false}},
        {"soru", {true}, {true}},
        {"sorco", {true}, {true, false}},
        {"soc.s..orc", {false, true}, {true}},
        {"sosrc", {false, true}, {true}},
        {"sor.rc", {true}, {true}},
        {"sorc.r", {true}, {true}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.script);
        // The cases share one ad, so a case that left it showing or the game frozen would spoil
        // the next; the checks at the end of the loop guard that.
        callbacks = events = {};
        const int rewardsBefore = Engine::Prefs::GetInt("rewardAdCount");
        Play(expected.script);
        Play("..");
        EXPECT_EQ(callbacks, expected.callbacks);
        EXPECT_EQ(events, expected.events);
        // The stored reward count must grow by exactly the number of true events, so a repeated
        // reward report cannot be counted twice.
        EXPECT_EQ(Engine::Prefs::GetInt("rewardAdCount") - rewardsBefore, std::ranges::count(events, true));
        EXPECT_FALSE(ad.IsShowing());
        EXPECT_EQ(Time::Scale(), 1);
    }
}

// The first callback runs in the pause of 600 ms after the close and starts a show from inside
// itself. The ad must have finished with the first show by then, or the new one would be refused.
// The first callback records nothing, so callbacks holds the second result alone.
TEST_F(RewardedTest, AFailedShowsCallbackMayStartTheNextShow) {
    ad.Show("coins", "win", [this](bool, auto&) { Play("s"); });
    Play("oc..orc");
    EXPECT_THAT(callbacks, ElementsAre(true));
    EXPECT_THAT(events, ElementsAre(false, true));
}

} // namespace
} // namespace Corvane::Framework
