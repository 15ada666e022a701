#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string_view>

namespace Engine {

class GameObject;

/// One behaviour of a GameObject. Its life runs: Awake, when its object is first active; OnEnable; Start, before its
/// first Update; OnDisable; OnDestroy, if it was ever awake. Its tasks and handlers end after OnDestroy, not when it
/// becomes inactive. An exception from any of these calls is logged, and the frame goes on.
class Component : public Owner {
public:
    /// Names the members that a scene file may set. Runs before Awake, and also in the content check.
    virtual void Describe(Fields&) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Not yet set in the constructor.
    GameObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();

private:
    friend class GameObject;
    friend class World;

    /// Makes the lifecycle calls that the present state asks for.
    void Refresh();
    void Finish();

    GameObject* _object = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _finished = false;
};

/// The component types that scene files can name.
namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string_view name, Factory factory);

/// Null for an unknown name.
std::unique_ptr<Component> Create(std::string_view name);

} // namespace ComponentRegistry

} // namespace Engine

/// Lets scene files name a component. Goes into its source file, inside its namespace.
#define ENGINE_COMPONENT(Type)                                                                                         \
    [[maybe_unused]] static const bool Type##IsRegistered = ::Engine::ComponentRegistry::Add(                          \
        #Type, []() -> std::unique_ptr<::Engine::Component> { return std::make_unique<Type>(); })
