#include "engine/core/Clock.h"
#include "engine/core/Loop.h"
#include "engine/core/MainThread.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Strand.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "tests/support/EngineTest.h"

#include <numeric>
#include <thread>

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
    EXPECT_EQ(_count, 3);
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, OneThatStopsItselfOrItsOwnerFinishesItsStepAndNoMore) {
    TaskHandle task;
    task = _owner->Run(DoNested([&] { task.Stop(); }));
    Step(3);
    _owner->Run(DoNested([&] { _owner.reset(); }));
    Step(3);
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
    Step();
    EXPECT_EQ(_notes, "r");
    RunFor(0.2s);
    EXPECT_EQ(_notes, "rg");
}

TEST_F(Tasks, AnExceptionEndsOneTaskAndReleasesThoseWaitingForIt) {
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

TEST(VirtualClock, UnderAHoldCountsAFramesWorkTowardsItsPeriod) {
    const RealTimeHold hold;
    VirtualClock clock(UtcTime{});
    const auto waited = [&clock] {
        const auto start = std::chrono::steady_clock::now();
        clock.WaitForFrame(0.1s);
        return std::chrono::steady_clock::now() - start;
    };
    EXPECT_LT(waited(), 0.05s) << "the first frame is due at once";
    std::this_thread::sleep_for(0.06s);
    EXPECT_LT(waited(), 0.07s);
    std::this_thread::sleep_for(0.15s);
    EXPECT_LT(waited(), 0.05s) << "a long frame is not lengthened";
    EXPECT_GE(waited(), 0.09s);
    EXPECT_NEAR(clock.Monotonic().count(), 0.4, 1e-9);
}

} // namespace
} // namespace Engine
