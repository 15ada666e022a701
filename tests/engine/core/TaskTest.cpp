/*
 * Runs coroutine tasks under the fixture's simulated frames, and a virtual clock against a real
 * time moved by hand, to check when each step runs. The helper coroutines leave their marks in
 * _notes and _count, and a missing mark shows where a task was cut off. Further cases cover a
 * strand's order and the hold that ties virtual time to real time.
 */
#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Strand.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "tests/support/EngineTest.h"

#include <numeric>

namespace Engine {
namespace {

class Tasks : public Testing::EngineTest {
protected:
    Task<> CountFrames() {
        for (;; co_await NextFrame()) {
            ++_count;
        }
    }

    template <class Kind>
    Task<> NoteAfter(Seconds span, char note) {
        co_await Kind(span);
        _notes += note;
    }

    // The wait puts the action a frame after Run(), when the caller already has the handle through
    // which the action may stop the task.
    Task<> Do(std::function<void()> action) {
        co_await NextFrame();
        action();
        _notes += "inner ";
    }

    Task<> DoNested(std::function<void()> action) {
        const std::string local(100, 'x'); // Lets the sanitizers see a frame that is leaked or freed too soon.
        co_await Do(std::move(action));
        _notes += "outer" + local;
    }

    Task<> AwaitPool() {
        // A result of -1 would mean that the work ran on the main thread. The second call throws
        // on the pool, and the exception has to surface at the await, back on the main thread.
        _count = co_await ThreadPool::Run([] { return MainThread::IsCurrent() ? -1 : 42; });
        try {
            co_await ThreadPool::Run([] { throw std::runtime_error("from the pool"); });
        } catch (const std::runtime_error& error) {
            _notes = MainThread::IsCurrent() ? error.what() : "wrong thread";
        }
    }

    Task<> Follow(TaskHandle other) {
        co_await other;
        _notes += "followed";
    }

    std::unique_ptr<Owner> _owner = std::make_unique<Owner>();
    std::string _notes;
    int _count = 0;
};

TEST_F(Tasks, FirstStepRunsAtOnceAndNoneWhilePausedOrAfterTheOwner) {
    TaskHandle task = _owner->Run(CountFrames());
    EXPECT_EQ(_count, 1);
    task.SetPaused(true);
    Step(5);
    task.SetPaused(false);
    Step(2);
    _owner.reset();
    Step(5);
    // One step at the start, none in the five paused frames and two after them make 3; the frames
    // without an owner add nothing.
    EXPECT_EQ(_count, 3);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, OneThatStopsItselfOrItsOwnerFinishesItsStepAndNoMore) {
    TaskHandle task;
    task = _owner->Run(DoNested([&] { task.Stop(); }));
    Step(3);
    _owner->Run(DoNested([&] { _owner.reset(); }));
    Step(3);
    // The inner step that is running gets to its note, but the outer coroutine is not resumed
    // after it.
    EXPECT_EQ(_notes, "inner inner ");
}

TEST_F(Tasks, OnlyGameTimeFollowsTheScaleAndNeitherRunsInAPause) {
    Time::SetScale(0);
    _owner->Run(NoteAfter<Delay>(1s, 'g'));
    _owner->Run(NoteAfter<RealDelay>(1s, 'r'));
    Step(59);
    EXPECT_EQ(_notes, "");
    Step();
    EXPECT_EQ(_notes, "r");

    Time::SetScale(2);
    Loop::Get().SetPaused(true);
    RunFor(1min);
    Loop::Get().SetPaused(false);
    // Had the paused minute counted in full, this frame would find 120 s of game time gone and end
    // the one-second delay.
    Step();
    EXPECT_EQ(_notes, "r");
    RunFor(0.2s);
    EXPECT_EQ(_notes, "rg");
}

TEST_F(Tasks, AnExceptionEndsOneTaskAndReleasesThoseWaitingForIt) {
    // The exception passes through both nested coroutines and is logged once; Follow() only sees
    // that the task has ended and goes on.
    _owner->Run(Follow(_owner->Run(DoNested([] { throw std::runtime_error("broken"); }))));
    Step(2);
    EXPECT_EQ(_notes, "followed");
    EXPECT_THAT(Logged().Errors(), testing::ElementsAre("Exception: broken"));
}

TEST_F(Tasks, PoolWorkComesBackToTheMainThread) {
    const TaskHandle task = _owner->Run(AwaitPool());
    ASSERT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
    EXPECT_EQ(_count, 42);
    EXPECT_EQ(_notes, "from the pool");
}

TEST_F(Tasks, AStrandKeepsOrderAndQuittingFinishesItsWork) {
    std::vector<int> order;
    const Strand strand;
    for (int i = 0; i < 1000; ++i) {
        strand.Post([&order, i] { order.push_back(i); });
    }
    // Quitting must drop this wait, since running it would empty the list. The list needs no lock,
    // because the strand runs one piece of work at a time and Quit() finishes them before the list
    // is read.
    strand.PostAfter(1h, [&order] { order.clear(); });
    Quit();

    std::vector<int> expected(1000);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

TEST_F(Tasks, AHoldSlowsVirtualTimeToRealTime) {
    const RealTimeHold hold;
    const auto start = std::chrono::steady_clock::now();
    RunFor(0.2s);
    // All but the first of its frames wait for their period.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 0.2s - Seconds(1.0 / 60) - 0.01s);
}

/// Real time that passes only as a frame's work is said to take it, and while the clock waits under a hold.
class ManualRealTime final : public RealTimeSource {
public:
    Seconds Monotonic() const override { return now; }

    void WaitForNoHold(Seconds limit) override {
        if (RealTimeHold::Any()) {
            now += limit;
        }
    }

    Seconds now = 1h; ///< A device that has been up for a while.
};

class PacedVirtualClock : public testing::Test {
protected:
    static constexpr Seconds Period = 0.1s;

    /// Does a frame's work, then gives how much real time the clock let pass before the next frame.
    double Frame(Seconds work) {
        _real->now += work;
        const Seconds start = _real->now;
        _clock.WaitForFrame(Period);
        return (_real->now - start).count();
    }

    // Declared before _clock, whose initializer needs it; the test and the clock then share one
    // time.
    std::shared_ptr<ManualRealTime> _real = std::make_shared<ManualRealTime>();
    VirtualClock _clock{UtcTime{}, _real};
};

TEST_F(PacedVirtualClock, UnderAHoldCountsAFramesWorkTowardsItsPeriod) {
    const RealTimeHold hold;
    EXPECT_NEAR(Frame(0s), 0, 1e-9) << "the first frame is due at once";
    EXPECT_NEAR(Frame(0.06s), 0.04, 1e-9);
    EXPECT_NEAR(Frame(0.15s), 0, 1e-9) << "a long frame is not lengthened";
    // The late frame began at 0.25 s, so the next is due at 0.35 s. A schedule kept from the start
    // would have it due at 0.3 s and wait only 0.05 s.
    EXPECT_NEAR(Frame(0s), 0.1, 1e-9);
    EXPECT_NEAR(_clock.Monotonic().count(), 0.4, 1e-9);
}

TEST_F(PacedVirtualClock, RunsAheadWithoutAHoldAndAHoldPacesFromTheLastFrame) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Frame(0s), 0);
    }
    const RealTimeHold hold;
    // Virtual time is 0.3 s ahead by now, yet the wait is 0.1 - 0.03 = 0.07 s, counted from the
    // last frame.
    EXPECT_NEAR(Frame(0.03s), 0.07, 1e-9) << "the frames that ran ahead are not waited for";
    EXPECT_NEAR(_clock.Monotonic().count(), 0.4, 1e-9);
}

} // namespace
} // namespace Engine
