#pragma once

#include "engine/core/Loop.h"

/// Lets go of the backend in good order while the engine still runs.
namespace Corvane::Quorin::EngineTerminator {

/// Calls the target's Dispose when the application quits, unless the target is gone by then.
template <class T>
void AddTarget(T& target) {
    Engine::Loop::Get().Quitting.Add(&target, &T::Dispose);
}

} // namespace Corvane::Quorin::EngineTerminator
