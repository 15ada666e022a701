#pragma once

#include "engine/core/Future.h"
#include "engine/core/RealTimeHold.h"
#include "engine/core/Time.h"

#include <functional>
#include <stop_token>
#include <type_traits>

/// Threads for work that must not hold up a frame. Delays here count the real clock. An exception that escapes posted
/// work is logged. For any thread.
namespace Engine::ThreadPool {

void Post(std::function<void()> work);

/// Posts after a delay, unless a stop has been requested by then.
void PostAfter(Seconds delay, std::function<void()> work, std::stop_token stop = {});

/// Runs the work on the pool and gives its result or its exception: `co_await ThreadPool::Run(...)`. The work goes on
/// when the awaiting task ends, so it must capture by value.
template <class F, class Result = std::invoke_result_t<F&>>
Future<Result> Run(F work) {
    const Promise<Result> promise;
    Post([promise, work = std::move(work), hold = RealTimeHold()]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise.Set();
            } else {
                promise.Set(work());
            }
        } catch (...) {
            promise.Fail(std::current_exception());
        }
    });
    return promise.GetFuture();
}

/// Finishes the posted work, drops the delayed, and joins the threads. For the application's end.
void Join();

} // namespace Engine::ThreadPool
