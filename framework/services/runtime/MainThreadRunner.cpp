#include "framework/services/runtime/MainThreadRunner.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace Corvane::Framework {

namespace {

thread_local bool insideQueuedAction = false;

} // namespace

void MainThreadRunner::RunInMainThread(std::function<void()> action) {
    if (insideQueuedAction) {
        action();
        return;
    }
    Engine::MainThread::Post([action = std::move(action)] {
        insideQueuedAction = true;
        Engine::Log::Guarded(action);
        insideQueuedAction = false;
    });
}

} // namespace Corvane::Framework
