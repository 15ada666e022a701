/*
 * Runs routines on two hosts that live in one global Runner and finds them again by id or group
 * name. A single routine is started through a CoroutineTask, a queued group has a processor that
 * starts one routine after another, and a packed group has one that starts them all and then
 * waits. The processors are routines on the main host themselves, so stopping that host's tasks
 * ends them too. The free host is left out of every stop here.
 */
#include "game/core/CoroutineController.h"

#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "game/core/DebugLog.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace Tamberlo::Game {

namespace {

// Holds the routines not yet begun and the task of the one under way. After `Stop` the processor
// finds its current task over and nothing waiting, so it ends by itself at its next check.
struct QueuedGroup {
    std::deque<Engine::Task<>> waiting;
    CoroutineTask current;

    void Stop() {
        waiting.clear();
        current.Stop();
    }
};

// `Stop` finishes the processor's task before the members. That state is what tells
// ProcessPackedRoutines to start no further routine and to skip the callback.
struct PackedGroup {
    CoroutineTask processor;
    std::vector<CoroutineTask> members;

    void Stop() {
        processor.Stop();
        std::ranges::for_each(members, &CoroutineTask::Stop);
    }
};

struct Runner {
    std::map<std::string, CoroutineTask> coroutines;
    // Shared with their processors, since a routine may stop the group that it belongs to.
    std::map<std::string, std::shared_ptr<QueuedGroup>> queued;
    std::map<std::string, std::shared_ptr<PackedGroup>> packed;
    Engine::Owner mainHost;
    Engine::Owner freeHost;
};

Runner& GetRunner() {
    return Engine::Global<Runner>();
}

// The task comes by value, but copies share one run, so the caller's own variable controls what is
// started here.
CoroutineTask Start(CoroutineTask task, Engine::Owner& host, Engine::Task<> routine,
                    std::function<void()> onComplete = {}) {
    if (routine) {
        task.Start(host, std::move(routine), std::move(onComplete));
    } else {
        DebugError("Coroutine is null");
    }
    return task;
}

// A task whose routine was empty stays `Ready` for good. It counts as over, or its group would
// wait for it forever.
bool IsOver(const CoroutineTask& task) {
    return task.State() == CoroutineState::Ready || task.IsFinished();
}

// Name and group are taken by value, since they must last as long as this routine does, across its
// waits.
Engine::Task<> ProcessQueuedRoutines(std::string name, std::shared_ptr<QueuedGroup> group) {
    Runner& runner = GetRunner();
    while (!group->waiting.empty()) {
        Engine::Task<> routine = std::move(group->waiting.front());
        group->waiting.pop_front();
        // Each routine needs a fresh task, because one that has finished cannot be started again.
        group->current = {};
        Start(group->current, runner.mainHost, std::move(routine));
        co_await Engine::WaitUntil([&] { return IsOver(group->current); });
    }
    // The name may already lead to another group: StopQueuedGroups empties the map, and a new
    // group can take the name before this processor wakes. Only its own entry may be erased.
    if (const auto found = runner.queued.find(name); found != runner.queued.end() && found->second == group) {
        runner.queued.erase(found);
    }
}

Engine::Task<> ProcessPackedRoutines(std::vector<Engine::Task<>> routines, std::string name,
                                     std::shared_ptr<PackedGroup> group,
                                     std::function<void(const std::string&)> onComplete) {
    for (Engine::Task<>& routine : routines) {
        // A member's first step runs inside `Start` below and may stop the group, in which case
        // the remaining routines are dropped unstarted.
        if (group->processor.IsFinished()) {
            co_return;
        }
        // The task joins the members before its first step, so that a stop from within that step
        // reaches it as well.
        Start(group->members.emplace_back(), GetRunner().mainHost, std::move(routine));
    }
    // An empty list of routines meets this condition too, and the callback still follows.
    co_await Engine::WaitUntil([&] { return std::ranges::all_of(group->members, IsOver); });
    if (onComplete && !group->processor.IsFinished()) {
        onComplete(name);
    }
}

} // namespace

CoroutineTask CoroutineController::StartCoroutine(Engine::Task<> routine, const std::string& id,
                                                  std::function<void()> onComplete) {
    Runner& runner = GetRunner();
    const CoroutineTask task;
    if (routine && !id.empty()) {
        // Ended runs are cleared out here, or the map would keep an entry for every id ever used.
        std::erase_if(runner.coroutines, [](const auto& entry) { return entry.second.IsFinished(); });
        // The new task takes the id before it starts, so a first step that starts the same id
        // again finds this run and stops it. For an unused id the old value is a `Ready` task, and
        // stopping that does nothing.
        std::exchange(runner.coroutines[id], task).Stop();
    }
    return Start(task, runner.mainHost, std::move(routine), std::move(onComplete));
}

CoroutineTask CoroutineController::StartFreeCoroutine(Engine::Task<> routine, std::function<void()> onComplete) {
    return Start({}, GetRunner().freeHost, std::move(routine), std::move(onComplete));
}

void CoroutineController::AddCoroutineToQueue(Engine::Task<> routine, const std::string& group) {
    if (group.empty()) {
        return;
    }
    Runner& runner = GetRunner();
    const auto [entry, isNew] = runner.queued.try_emplace(group, std::make_shared<QueuedGroup>());
    // The routine must be in the queue before the processor starts, which would otherwise find it
    // empty and erase the group at once.
    entry->second->waiting.push_back(std::move(routine));
    if (isNew) {
        runner.mainHost.Run(ProcessQueuedRoutines(group, entry->second));
    }
}

// The entry stays until the processor wakes, so a routine added before then still runs under the
// same group.
void CoroutineController::StopQueuedGroup(const std::string& group) {
    if (const auto found = GetRunner().queued.find(group); found != GetRunner().queued.end()) {
        found->second->Stop();
        DebugError("Queued coroutines are stopped");
    }
}

void CoroutineController::StopQueuedGroups() {
    // The map is emptied first, so a group that is added while these stop neither disturbs the
    // loop nor is stopped by it.
    for (const auto& [name, group] : std::exchange(GetRunner().queued, {})) {
        group->Stop();
    }
    DebugError("All queued coroutines are stopped");
}

void CoroutineController::WhenAll(std::vector<Engine::Task<>> routines, const std::string& group,
                                  std::function<void(const std::string&)> onComplete) {
    Runner& runner = GetRunner();
    if (const auto [entry, isNew] = runner.packed.try_emplace(group, std::make_shared<PackedGroup>()); isNew) {
        Start(entry->second->processor, runner.mainHost,
              ProcessPackedRoutines(std::move(routines), group, entry->second, std::move(onComplete)));
    }
}

void CoroutineController::StopWhenAllGroup(const std::string& group) {
    if (const auto found = GetRunner().packed.find(group); found != GetRunner().packed.end()) {
        found->second->Stop();
        DebugError("Packed coroutines are stopped");
    }
}

void CoroutineController::StopWhenAllGroups() {
    for (const auto& [name, group] : std::exchange(GetRunner().packed, {})) {
        group->Stop();
    }
    DebugError("All packed coroutines are stopped");
}

void CoroutineController::StopAllCoroutines() {
    StopQueuedGroups();
    StopWhenAllGroups();
    // Dropping the tasks stops nothing, as they are only controls. The runs end with the host's
    // tasks on the next line.
    GetRunner().coroutines.clear();
    GetRunner().mainHost.StopTasks();
    DebugError("All coroutines are stopped");
}

} // namespace Tamberlo::Game
