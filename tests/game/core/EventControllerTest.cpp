/*
 * Checks what listeners hear when an event is raised: replay for latecomers, double subscriptions
 * and listeners that throw. Each Listener keeps the values it was given in order, so the tests
 * compare whole histories. Passing true as the last argument of AddListener asks for the replay of
 * an earlier raise.
 */
#include "game/core/EventController.h"

#include "tests/support/EngineTest.h"

#include <stdexcept>
#include <vector>

namespace Tamberlo::Game {
namespace {

using namespace EventController;
using testing::ElementsAre;
using EventControllerTest = Testing::EngineTest;

// A constant expression, as the event is a template argument of each call.
constexpr EventMessage Started = EventMessage::OnGameStarted;

struct Listener : Engine::Owner {
    void Hear(bool value) { heard.push_back(value); }
    std::vector<bool> heard;
};

TEST_F(EventControllerTest, ReplaysOnlyTheLastRaiseThatSomebodyHeard) {
    Listener early;
    // Nobody is subscribed yet, so this raise is not kept for replay.
    Invoke<Started>(true);
    AddListener<Started>(&early, &Listener::Hear, true);
    EXPECT_THAT(early.heard, ElementsAre());

    Invoke<Started>(true);
    Invoke<Started>(false);
    RemoveListener<Started>(&early);
    // Unheard again after the removal, so it must not displace the earlier `false`. The differing
    // values show which raise is replayed.
    Invoke<Started>(true);

    Listener asking;
    Listener notAsking;
    AddListener<Started>(&asking, &Listener::Hear, true);
    AddListener<Started>(&notAsking, &Listener::Hear);
    EXPECT_THAT(asking.heard, ElementsAre(false));
    EXPECT_THAT(notAsking.heard, ElementsAre());
}

TEST_F(EventControllerTest, RefusesASecondSubscription) {
    Listener listener;
    AddListener<Started>(&listener, &Listener::Hear);
    // The repeat is logged and ignored, so one raise is heard once.
    AddListener<Started>(&listener, &Listener::Hear);

    Invoke<Started>(true);

    EXPECT_THAT(listener.heard, ElementsAre(true));
    EXPECT_TRUE(Logged().Contains("Already exist"));
}

TEST_F(EventControllerTest, AThrowingListenerEndsTheRaiseButSparesTheRaiser) {
    Listener before;
    Listener after;
    AddListener<Started>(&before, &Listener::Hear);
    // A different handler of the same owner is no duplicate. It sits between the other two, since
    // listeners are called in the order they were added.
    AddListener<Started>(&before, [](bool) { throw std::runtime_error("spilt"); });
    AddListener<Started>(&after, &Listener::Hear);

    // Returns normally: the exception goes to the log, and the listeners after the thrower are
    // skipped.
    Invoke<Started>(true);

    EXPECT_THAT(before.heard, ElementsAre(true));
    EXPECT_THAT(after.heard, ElementsAre());
    EXPECT_TRUE(Logged().Contains("spilt"));
}

} // namespace
} // namespace Tamberlo::Game
