/*
 * Checks what the hub hands to its modules, using one that only records. Each run has a fresh
 * Recorder, registered before the hub is initialized, while stored state outlives Restart, so a
 * test can compare what one run reports with what an earlier one left behind. The tests call the
 * hub, let the engine run where time or another thread matters, and read the recorder's maps,
 * which keep the values under a name in order of arrival.
 */
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Prefs.h"
#include "framework/analytics/hub/DefaultCommonEventPropertiesFormatter.h"
#include "tests/framework/analytics/AnalyticsTest.h"

#include <thread>

namespace Corvane::Framework::Analytics {
namespace {

using Engine::Json;
using testing::ElementsAre;
using Testing::Has;
using testing::IsEmpty;

/// A module that takes named events and nothing more specific.
struct Recorder : IAnalyticsTrackerModule,
                  IEventAnalyticsTracker,
                  ICommonEventPropertiesTracker,
                  IUserIdAnalyticsTracker,
                  IUserPropertiesAnalyticsTracker,
                  IABTestsAnalyticsTracker {
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    void TrackEvent(const std::string& type, const Json& properties) override {
        events[type].push_back(properties);
        // Logging from inside the report of an event would go round in a circle if the hub
        // reported this exception too.
        if (logsExceptions) {
            Engine::Log::Write(Engine::LogType::Exception, "from a tracker");
        }
    }
    void SetCommonEventProperties(const CommonAnalyticsEventProperties& properties) override {
        DefaultCommonEventPropertiesFormatter::Instance().Fill(common, properties);
    }
    // Filed under "id", so that the user id shares the thread check and the history of the
    // properties.
    void SetUserId(const std::string& id) override { SetUserProperty("id", id); }
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override {
        EXPECT_TRUE(Engine::MainThread::IsCurrent());
        user[name].push_back(value);
    }
    void TrackABTests(const Json& changed) override { tests = changed; }

    bool enabled = false;
    bool logsExceptions = false;
    std::map<std::string, std::vector<Json>> events;
    std::map<std::string, std::vector<UserPropertyValue>> user;
    Json common;
    Json tests;
};

class HubTest : public AnalyticsTest {
protected:
    HubTest() { Start(); }

    // Hides the method of the base, which would leave the new hub without a module.
    void Restart() {
        AnalyticsTest::Restart();
        Start();
    }

    // Sends an event first to have the hub fill in the common properties anew. The reference
    // belongs to the present module, so it must not be kept over a Restart.
    const Json& Common() {
        hub->TrackEvent("Refresh");
        return module->common;
    }

    std::shared_ptr<Recorder> module;

private:
    void Start() {
        module = std::make_shared<Recorder>();
        hub->RegisterTracker(module);
        hub->Initialize(*config);
    }
};

TEST_F(HubTest, CountsForegroundTimeOnceAndCarriesItIntoTheNextRun) {
    for (int second = 0; second < 5; ++second) {
        RunFor(1020ms);
        hub->TrackEvent("Tick");
    }
    // Five runs of 1.02 s make 5.1 s in the foreground. The paused hour counts towards appTime,
    // 3600 + 5, but not towards in_game_time.
    Engine::Loop::Get().SetPaused(true);
    Clock().Advance(1h);
    Engine::Loop::Get().SetPaused(false);
    Step(2);
    EXPECT_THAT(Common(), Has(R"({"in_game_time": 5, "appTime": 3605, "session": 0, "fps": 60, "Location": "Root",
                                  "internet_status": "ReachableViaLocalAreaNetwork"})"));
    EXPECT_THAT(module->events["Application Paused"], ElementsAre(Json()));
    EXPECT_THAT(module->events["Application Unpaused"], ElementsAre(Json()));

    Restart();
    // in_game_time goes on from the stored 5 to 7, while appTime starts again and reaches 2.
    RunFor(2100ms);
    EXPECT_THAT(Common(), Has(R"({"in_game_time": 7, "appTime": 2, "session": 1})"));
}

TEST_F(HubTest, TheInstallDateOnlyMovesEarlier) {
    const int now = static_cast<int>(Engine::Time::UnixSeconds());
    // Neither a later moment nor zero may replace the install date.
    hub->SetRegistrationTimestamp(now + 100);
    hub->SetRegistrationTimestamp(0);
    EXPECT_THAT(Common(), Has(R"({"day": 0, "installDate": "06/02/2025 12:00:00"})"));

    // One second short of two days is 172799 s, which holds one whole day, hence day 1.
    hub->SetRegistrationTimestamp(now - 2 * 86400 + 1);
    EXPECT_THAT(Common(), Has(R"({"day": 1, "installDate": "05/31/2025 12:00:01"})"));

    // The clock now stands ten days earlier, before the install date. The date stays, and the day
    // is 0 rather than negative.
    Clock().ShiftDate(-240h);
    Restart();
    EXPECT_THAT(Common(), Has(R"({"day": 0, "installDate": "05/31/2025 12:00:01"})"));
}

TEST_F(HubTest, SendsAUserPropertyWhenItsValueOrTypeChangesAndAgainOnceConfigured) {
    // The second int 0 and the second map are dropped as repeats, but an int64 0 differs from an
    // int 0 in its type. The fetch makes the hub send the latest value again, so the empty string
    // arrives twice.
    hub->SetUserProperty("x", 0);
    hub->SetUserProperty("x", 0);
    hub->SetUserProperty("x", std::int64_t{0});
    hub->SetUserProperty("x", UserPropertyMap(Json{{"a", 1}}));
    hub->SetUserProperty("x", UserPropertyMap(Json{{"a", 1}}));
    hub->SetUserProperty("x", std::monostate());
    hub->SetUserProperty("x", "");
    Fetch({{"any", 1}});

    const std::vector<UserPropertyValue> sent{
        0, std::int64_t{0}, UserPropertyMap(Json{{"a", 1}}), std::monostate(), std::string(), std::string()};
    EXPECT_EQ(module->user["x"], sent);
    EXPECT_FALSE(module->enabled) << "no module has a switch, so none is touched";
}

TEST_F(HubTest, TakesTheUserFromAnotherThreadOnTheMainOne) {
    IQuorinCommunicatorAnalyticsTracker& sink = *hub;
    std::thread([&] {
        sink.SetUserId("42");
        sink.SetUserProperty("debugID", "abc");
    }).join();
    // The calls came from the other thread, but Recorder expects the main one, so they are
    // delivered during this step.
    Step();
    EXPECT_THAT(module->user["id"], ElementsAre(UserPropertyValue("42")));
    EXPECT_THAT(module->user["debugID"], ElementsAre(UserPropertyValue("abc")));
}

TEST_F(HubTest, ARepeatedRegistrationChangesNothing) {
    const auto switched = std::make_shared<Recorder>();
    hub->RegisterTracker(switched, "use_it");
    // The module is already registered without a switch, and this call must not give it one:
    // "use_it" being false turns off the other recorder alone. The single event at the end shows
    // that the module was not added twice either.
    hub->RegisterTracker(module, "use_it");
    switched->enabled = true;
    Fetch({{"use_it", false}});
    hub->TrackPolicyApproved();

    EXPECT_FALSE(switched->enabled);
    EXPECT_TRUE(module->enabled);
    EXPECT_THAT(module->events["Policy Approved"], ElementsAre(Json{{"_event_type_", "Policy Approved"}}));
}

TEST_F(HubTest, ReportsLoggedExceptionsWithoutHearingItself) {
    module->logsExceptions = true;
    Engine::Log::Error("only an error");
    Engine::Log::Write(Engine::LogType::Exception, "boom");
    // "boom" must give one report, although the module logged another exception while taking it.
    module->logsExceptions = false;
    hub->TrackError("Login", std::make_exception_ptr(std::runtime_error("refused")), {{"context", 1}});
    // After Dispose the hub no longer listens to the log, so the next exception adds no event.
    hub->Dispose();
    Engine::Log::Write(Engine::LogType::Exception, "too late");

    EXPECT_THAT(module->events["Error"], ElementsAre(Has(R"({"type": "Exception", "logh": "boom"})"),
                                                     Has(R"({"logh": "Login - refused", "context": 1})")));
    EXPECT_FALSE(hub->CheckErrorCodeTracking("clan.get", "userNotInClan"));
    EXPECT_TRUE(hub->CheckErrorCodeTracking("clan.get", ""));
}

TEST_F(HubTest, ReportsOnlyTheExperimentsThatChanged) {
    // Each call is a run of its own with a new recorder, so the result is the difference from what
    // the previous run stored.
    const auto changedBy = [&](const Json& values) {
        Restart();
        Fetch(values);
        return module->tests;
    };
    const Json first{{"test_a", "1"}, {"test_b", "2"}, {"test_c", nullptr}};
    // Unreadable stored values count as none, so the first run reports all three experiments.
    Engine::Prefs::SetString("Analytics.ABTests", "{damaged");
    EXPECT_EQ(changedBy(first), first);
    EXPECT_THAT(module->user["test_c"], ElementsAre(UserPropertyValue()));
    // An empty object and not null: the module is told even when nothing has changed.
    EXPECT_EQ(changedBy(first), Json::object());
    // The number 3 arrives as the text "3", and going from null to an empty string is a change.
    EXPECT_EQ(changedBy({{"test_a", "1"}, {"test_b", 3}, {"test_c", ""}}), (Json{{"test_b", "3"}, {"test_c", ""}}));
    EXPECT_THAT(module->user["test_a"], IsEmpty());
}

TEST_F(HubTest, AFirstSessionWithoutAFetchNeverActivatesTheExperiments) {
    OpenGate();
    // Null makes the fetch fail. The gate is open in both runs, so it is not what holds the
    // experiments back, and the successful fetch of the second run comes too late.
    Fetch(nullptr);
    RunFor(2s);
    EXPECT_THAT(module->events["TutorialDecide"], IsEmpty());

    Restart();
    OpenGate();
    Fetch({{"test_a", "1"}});
    RunFor(2s);
    EXPECT_THAT(module->events["TutorialDecide"], IsEmpty());
}

TEST_F(HubTest, ReportsEachAdFormatAvailableOncePerRun) {
    const AdAnalyticsEventProperties banner({.AdFormat = AdFormat::Banner});
    const AdAnalyticsEventProperties rewarded({.AdFormat = AdFormat::Rewarded});
    hub->TrackAdLoaded(banner);
    hub->TrackAdLoaded(banner);
    EXPECT_THAT(module->events["Ad available"],
                ElementsAre(Has(R"({"type": "BANNER", "time_from_sdk_init": 0, "eventCount": 1})")));

    Restart();
    hub->TrackAdSdkInitialized();
    Clock().Advance(1500ms);
    // The banner's count goes from 1 to 2, so it is carried over from the first run and the repeat
    // there was not counted. The rewarded format has a count of its own. The time is 1.5 s here,
    // but 0 in the first run, where the start of the SDK was not reported.
    hub->TrackAdLoaded(banner);
    hub->TrackAdLoaded(rewarded);
    EXPECT_THAT(module->events["Ad available"],
                ElementsAre(Has(R"({"type": "BANNER", "time_from_sdk_init": 1.5, "eventCount": 2})"),
                            Has(R"({"type": "REWARDED", "eventCount": 1})")));
}

TEST_F(HubTest, AModuleWithoutThePurchasingCapabilityGetsNamedEvents) {
    // Recorder implements no interface for purchases, so the hub turns both calls into named
    // events with their properties as JSON.
    hub->TrackPurchase({.ProductId = "offer", .ProductLocalizedPrice = 1.5});
    hub->TrackPurchaseFailed({.ProductId = "offer", .Reason = "UserCancelled", .Location = "shop"});
    EXPECT_THAT(module->events["Purchase"], ElementsAre(Has(R"({"id": "offer", "localizedPrice": 1.5})")));
    EXPECT_THAT(module->events["Purchase Failed"],
                ElementsAre(Json{{"id", "offer"}, {"location", "shop"}, {"reason", "UserCancelled"}}));
}

} // namespace
} // namespace Corvane::Framework::Analytics
