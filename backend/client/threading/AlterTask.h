#pragma once

#include "engine/core/Future.h"
#include "engine/core/ThreadPool.h"

#include <functional>
#include <stdexcept>
#include <stop_token>

namespace Corvane::Threading {

/// How a cancelled wait fails.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}
};

/// Background work and waits on the real clock. A task of the main thread awaits the futures; code on the pool goes on
/// with Future::Then.
namespace AlterTask {

using Engine::ThreadPool::Run;

/// Runs the action on the pool, unless a stop is requested before it begins. Its failure is only logged.
void RunAndForget(std::function<void()> action, std::stop_token stop = {});

/// Fails with OperationCancelled as soon as a stop is requested.
Engine::Future<> Delay(Engine::Seconds delay, std::stop_token stop = {});

/// Completes on the pool, after the work that is queued there now.
Engine::Future<> Yield();

} // namespace AlterTask

} // namespace Corvane::Threading
