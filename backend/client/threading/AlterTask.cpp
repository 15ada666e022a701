/*
 * Puts work and timed waits on the engine's thread pool and ties them to stop tokens.
 */
#include "backend/client/threading/AlterTask.h"

namespace Corvane::Threading::AlterTask {

void RunAndForget(std::function<void()> action, std::stop_token stop) {
    Engine::ThreadPool::Post([action = std::move(action), stop = std::move(stop)] {
        if (!stop.stop_requested()) {
            action();
        }
    });
}

Engine::Future<> Delay(Engine::Seconds delay, std::stop_token stop) {
    const Engine::Promise<> promise;
    // The timer's closure shares this callback, so it stays registered after Delay returns, until
    // the pool drops the closure.
    const auto cancellation = std::make_shared<std::stop_callback<std::function<void()>>>(
        std::move(stop), [promise] { promise.Fail(std::make_exception_ptr(OperationCancelled())); });
    Engine::ThreadPool::PostAfter(delay, [promise, cancellation] { promise.Set(); });
    return promise.GetFuture();
}

Engine::Future<> Yield() {
    return Run([] {});
}

} // namespace Corvane::Threading::AlterTask
