#include "backend/client/analytics/QuorinAnalyticsService.h"
#include "tests/backend/client/BackendClientTest.h"

#include <thread>

namespace Corvane::Quorin {
namespace {

using namespace testing;
using QuorinAnalytics = BackendClientTest;

TEST_F(QuorinAnalytics, IdsWaitForTheHubButEventsDoNot) {
    QuorinAnalyticsService service;
    service.GetTracker(0)->SetUserId("7");
    service.GetTracker(0)->TrackEvent("early");
    service.GetTracker(1)->SetUserId("8");
    service.GetTracker(1)->SetDebugId("abc");
    _hub.initialized = false;
    service.SetTracker(&_hub);
    Step();
    EXPECT_EQ(_hub.userId, "");

    _hub.initialized = true;
    service.SetTracker(&_hub);
    Step();
    EXPECT_EQ(_hub.userId, "7");
    EXPECT_THAT(_hub.userProperties, ElementsAre(Pair("1 debugID", "abc")));
    EXPECT_THAT(_hub.events, IsEmpty());
}

TEST_F(QuorinAnalytics, EventsFromAnyThreadReachTheHubInAFrame) {
    const auto first = QuorinServices::Analytics().GetTracker(0);
    const auto other = QuorinServices::Analytics().GetTracker(3);
    first->ServerReaction = 125ms;
    other->PingTime = 250ms;
    std::jthread([&] {
        first->TrackEvent("a", {{"own", 1}});
        other->TrackEvent("b");
        other->TrackError("broken", nullptr);
    }).join();
    QuorinConfigLoadingStatistics statistics("7.5.1-main");
    RunFor(2s);
    statistics.SetState(QuorinConfigLoadingStatistics::LoadingState::Loading);
    first->TrackQuorinConfigLoadingStats(statistics);
    Step();

    const char* version = "quorin_package_version";
    EXPECT_THAT(
        _hub.events,
        ElementsAre(
            QuorinObject{{"own", 1}, {"event_type", "a"}, {version, "7.5.1-main"}, {"server_reaction", 125.0}},
            QuorinObject{{"event_type", "b"}, {version, "7.5.1-main"}, {"qourin_context", 3}, {"ping_time", 250.0}}));
    EXPECT_THAT(_hub.errors, ElementsAre("broken"));
    EXPECT_NEAR(_hub.reports.at(0).CurrentStateTime().count(), 2, 0.1);
}

TEST_F(QuorinAnalytics, ReportsTheErrorCodesThatTheHubWantsWithoutSecrets) {
    struct ErrorsTracker : IQuorinErrorsTracker {
        void TrackNotOk(const QuorinObject& properties) override { seen.push_back(properties); }
        std::vector<QuorinObject> seen;
    };
    const auto errors = std::make_shared<ErrorsTracker>();
    QuorinAnalyticsService service(errors);
    service.SetTracker(&_hub);
    const QuorinObject data{{"password", "hunter2"}, {"n", 1}};
    service.GetTracker(0)->TrackErrorCodeNotOk("auth.reset", "ignored", &data);
    service.GetTracker(0)->TrackErrorCodeNotOk("auth.reset", "paramsWrong", &data);

    ASSERT_THAT(_hub.Events("ErrorCode not ok"), SizeIs(1));
    EXPECT_EQ(_hub.events[0]["error_code"], "paramsWrong");
    EXPECT_EQ(_hub.events[0]["data"], R"({"password":"***","n":1})");
    EXPECT_EQ(errors->seen, _hub.events);
}

} // namespace
} // namespace Corvane::Quorin
