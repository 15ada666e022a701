#include "backend/client/threading/AlterSemaphore.h"
#include "tests/support/EngineTest.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace Corvane::Threading {
namespace {

using Threading = Testing::EngineTest;

TEST_F(Threading, APermitPassesOverWaitersThatAreCancelledOrGone) {
    AlterSemaphore semaphore;
    AlterSemaphore::Permit held = semaphore.WaitAsync().Get();
    std::stop_source stop;
    const auto cancelled = semaphore.WaitAsync(stop.get_token());
    semaphore.WaitAsync();
    const auto next = semaphore.WaitAsync();
    const auto last = semaphore.WaitAsync();

    stop.request_stop();
    EXPECT_THROW(static_cast<void>(cancelled.Get()), OperationCancelled);
    EXPECT_FALSE(next.IsReady());
    held.Release();
    ASSERT_TRUE(next.IsReady());
    EXPECT_FALSE(last.IsReady());
    next.Get().Release();
    EXPECT_TRUE(last.IsReady());
}

TEST_F(Threading, ADelayEndsByItselfOrAtOnceWhenCancelled) {
    std::stop_source stop;
    const auto cancelled = AlterTask::Delay(1h, stop.get_token());
    const auto brief = AlterTask::Delay(10ms);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return brief.IsReady(); }));
    EXPECT_FALSE(cancelled.IsReady());
    stop.request_stop();
    EXPECT_THROW(cancelled.Get(), OperationCancelled);
}

TEST_F(Threading, WorkLeftToThePoolRunsThereUnlessStoppedFirstAndFailsOnlyInTheLog) {
    std::stop_source stop;
    stop.request_stop();
    std::atomic<bool> stoppedRan = false;
    AlterTask::RunAndForget([&] { stoppedRan = true; }, stop.get_token());
    std::atomic<std::thread::id> ranOn;
    AlterTask::RunAndForget([&] {
        ranOn = std::this_thread::get_id();
        throw std::runtime_error("the forgotten work failed");
    });
    const auto yielded = AlterTask::Yield();

    ASSERT_TRUE(RunInRealTimeUntil([&] { return Logged().Contains("the forgotten work failed"); }));
    EXPECT_NE(ranOn.load(), std::this_thread::get_id());
    ASSERT_TRUE(RunInRealTimeUntil([&] { return yielded.IsReady(); }));
    Quit(); // which finishes the pool's work
    EXPECT_FALSE(stoppedRan);
}

} // namespace
} // namespace Corvane::Threading
