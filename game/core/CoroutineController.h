#pragma once

#include "engine/core/Task.h"
#include "game/core/CoroutineTask.h"

#include <functional>
#include <string>
#include <vector>

namespace Tamberlo::Game {

/// Runs routines that must outlive the scene that starts them. A routine that uses a component must be stopped before
/// that component goes; one that should simply end with it belongs in the component's own `Run`.
namespace CoroutineController {

/// A run under an id that is not empty stops the one before it. An empty routine gives a task that stays `Ready`.
CoroutineTask StartCoroutine(Engine::Task<> routine, const std::string& id, std::function<void()> onComplete = {});

/// A run that only its own task can stop.
CoroutineTask StartFreeCoroutine(Engine::Task<> routine, std::function<void()> onComplete = {});

/// The routines of a queued group run one after another, in the order they were added.
void AddCoroutineToQueue(Engine::Task<> routine, const std::string& group);
void StopQueuedGroup(const std::string& group);
void StopQueuedGroups();

/// Runs the routines together and calls back with the group's name when all have ended. The name stays taken, and
/// further calls with it are ignored, until `StopWhenAllGroups`.
void WhenAll(std::vector<Engine::Task<>> routines, const std::string& group,
             std::function<void(const std::string&)> onComplete = {});
void StopWhenAllGroup(const std::string& group);
void StopWhenAllGroups();

/// Stops all but the free runs.
void StopAllCoroutines();

} // namespace CoroutineController

} // namespace Tamberlo::Game
