/*
 * Drives a component's lifecycle from a few flags and keeps the factories that create components
 * by name. Changes to those flags or to the object's activity lead to Refresh, which compares the
 * wanted state with the present one and makes the calls that are due.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// Local to the function, because components register during static initialisation, whose order
// between source files is not fixed.
auto& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    return factories;
}

} // namespace

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

void Component::Refresh() {
    if (!_awake && !_finished && _object->IsActiveInHierarchy()) {
        // Set before the call, so that a Refresh from within Awake does not wake it twice. A
        // disabled component is woken too.
        _awake = true;
        World::Get().Admit(*this);
        Log::Guarded([this] { Awake(); });
    }
    // Asked again, since Awake may have changed any of it.
    const bool live = _awake && !_finished && _enabled && _object->IsActiveInHierarchy();
    if (std::exchange(_live, live) != live) {
        Log::Guarded([this, live] { live ? OnEnable() : OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(_finished, true)) {
        return;
    }
    // With _finished set this can only switch off, so OnDisable comes before OnDestroy.
    Refresh();
    if (_awake) {
        Log::Guarded([this] { OnDestroy(); });
    }
}

bool ComponentRegistry::Add(std::string_view name, Factory factory) {
    if (!Factories().emplace(name, factory).second) {
        throw std::logic_error(fmt::format("Two components are named {}", name));
    }
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

} // namespace Engine
