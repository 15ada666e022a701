#pragma once

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Loop.h"

#include <utility>

namespace Corvane::Quorin {

/// Lets go of the backend in good order when the application quits, while the engine still runs.
class EngineTerminator final : public Engine::Owner {
public:
    EngineTerminator() { Engine::Loop::Get().Quitting.Add(this, DisposeTargets); }

    /// It does not keep the target alive.
    template <class T>
    static void AddTarget(T& target) {
        Engine::Global<EngineTerminator>()._targets.Add(&target, &T::Dispose);
    }

    /// Calls Dispose of each target that is still there, oldest first, and forgets them all.
    static void DisposeTargets() { std::exchange(Engine::Global<EngineTerminator>()._targets, {}).RaiseGuarded(); }

private:
    Engine::Event<> _targets;
};

} // namespace Corvane::Quorin
