/*
 * Checks how coroutine runs are replaced, paused, queued, grouped and stopped. Each Routine adds a
 * small letter to `_trace` when it begins and the capital when it ends, and Note adds a mark when
 * a completion callback runs. One string thus shows the whole order of events, and a small letter
 * without its capital is a run that was stopped.
 */
#include "game/core/CoroutineController.h"

#include "engine/core/Waits.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tamberlo::Game {
namespace {

using namespace CoroutineController;

class CoroutineControllerTest : public Testing::EngineTest {
protected:
    /// Notes its letter when it begins, and the capital when it ends.
    Engine::Task<> Routine(char letter, Engine::Seconds span = 1s) {
        _trace += letter;
        co_await Engine::RealDelay(span);
        _trace += static_cast<char>(letter - 'a' + 'A');
    }

    // The slow routine starts first and ends last, so Pair('a', 'b') leaves "abBA".
    std::vector<Engine::Task<>> Pair(char slow, char quick) {
        std::vector<Engine::Task<>> routines;
        routines.push_back(Routine(slow, 2s));
        routines.push_back(Routine(quick, 1s));
        return routines;
    }

    auto Note(std::string text) {
        // Accepts any arguments, so the same note fits every kind of completion callback.
        return [this, text](const auto&...) { _trace += text; };
    }

    std::string _trace;
};

TEST_F(CoroutineControllerTest, ARunReplacesTheOneUnderItsId) {
    const CoroutineTask first = StartCoroutine(Routine('a'), "id", Note("1"));
    // Takes over the id while the first run is still waiting. That run ends without its capital
    // and without its note "1", yet its state reads Finished.
    const CoroutineTask second = StartCoroutine(Routine('b'), "id", Note("2"));
    StartCoroutine(Routine('c'), "");
    StartCoroutine(Routine('d'), "");
    EXPECT_EQ(first.State(), CoroutineState::Finished);
    EXPECT_EQ(second.State(), CoroutineState::Running);

    RunFor(2s);

    EXPECT_EQ(_trace, "abcdB2CD");
    EXPECT_EQ(second.State(), CoroutineState::Finished);
}

TEST_F(CoroutineControllerTest, APausedRunWaitsForResume) {
    CoroutineTask task = StartFreeCoroutine(Routine('a'));
    task.Pause();
    RunFor(2s);
    EXPECT_EQ(_trace, "a");

    // The second has already passed during the pause, so a single step is enough to end the run.
    task.Resume();
    Step();
    // Pausing a finished run must leave its state alone.
    task.Pause();
    EXPECT_EQ(_trace, "aA");
    EXPECT_EQ(task.State(), CoroutineState::Finished);
}

TEST_F(CoroutineControllerTest, AQueueRunsInOrderSurvivesAFailureAndStartsAgain) {
    AddCoroutineToQueue(Routine('a', 2s), "queue");
    // The co_return makes this a coroutine, so the exception ends up in the task and not in the
    // test. The lambda captures nothing, so the task may outlive it.
    AddCoroutineToQueue([]() -> Engine::Task<> { co_return throw std::runtime_error("spilt"); }(), "queue");
    AddCoroutineToQueue(Routine('b'), "queue");
    RunFor(4s);
    // The first three took 2 + 1 of the 4 seconds, so the queue has run dry and has to start
    // again. Stopping it then ends c midway and discards d before it begins.
    AddCoroutineToQueue(Routine('c'), "queue");
    AddCoroutineToQueue(Routine('d'), "queue");
    StopQueuedGroup("queue");
    RunFor(4s);

    EXPECT_EQ(_trace, "aAbBc");
}

TEST_F(CoroutineControllerTest, APackedGroupReportsOnceAndKeepsItsName) {
    WhenAll(Pair('a', 'b'), "pack", Note("!"));
    RunFor(3s);
    // The finished group still holds its name, so x and y never begin. StopWhenAllGroups frees the
    // name, and c and d can start under it.
    WhenAll(Pair('x', 'y'), "pack", Note("?"));
    StopWhenAllGroups();
    WhenAll(Pair('c', 'd'), "pack", Note("?"));
    StopWhenAllGroup("pack");
    RunFor(3s);

    EXPECT_EQ(_trace, "abBA!cd");
}

TEST_F(CoroutineControllerTest, StoppingAllSparesTheFreeRuns) {
    const CoroutineTask unnamed = StartCoroutine(Routine('a'), "");
    AddCoroutineToQueue(Routine('b'), "queue");
    WhenAll(Pair('c', 'd'), "pack", Note("?"));
    StartFreeCoroutine(Routine('e'));

    // All five have begun by now. Only the free run gets to its capital.
    StopAllCoroutines();
    RunFor(3s);

    EXPECT_EQ(_trace, "abcdeE");
    EXPECT_TRUE(unnamed.IsFinished());
}

} // namespace
} // namespace Tamberlo::Game
