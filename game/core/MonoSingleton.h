#pragma once

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Tamberlo::Game {

/// The base of a component that exists once. A subclass that overrides `Awake` or `OnDestroy` replaces the step here.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    /// The one T: found in the loaded scenes, or else made on an object of its own.
    static T& Instance() {
        if (!Existing()) {
            T* found = Engine::Scenes::FindComponent<T>();
            MonoSingleton& candidate =
                found ? *found : Engine::GameObject::Create(Engine::TypeName(typeid(T))).template Add<T>();
            if (!Existing()) {
                candidate.BecomeInstance();
            }
        }
        return *Existing();
    }

    /// The one T if it has been set up, else null; never makes one.
    static T* Existing() { return Engine::Global<Stored>().instance.Get(); }

    void Awake() override {
        if (!Existing()) {
            BecomeInstance();
        } else if (Existing() != this) {
            Engine::Log::Error("There is more than one objects of singletone type '{} on the scene'",
                               Engine::TypeName(typeid(T)));
            SetEnabled(false);
        }
    }

    void OnDestroy() override { OnDestroySingleton(); }

protected:
    /// Runs once, when this object becomes the instance.
    virtual void InitSingleton() {}
    virtual void OnDestroySingleton() {}

private:
    friend T;
    MonoSingleton() = default;

    struct Stored {
        Engine::Ref<T> instance;
    };

    void BecomeInstance() {
        // Stored first: the set-up may come back to Instance.
        Engine::Global<Stored>().instance = static_cast<T*>(this);
        InitSingleton();
    }
};

} // namespace Tamberlo::Game
