/*
 * Keeps the scenes and drives their components: the first frame, the repeated steps, notifications
 * and destruction. Components are held by Ref in _components, so entries can go null and each loop
 * checks before calling. Destruction has two stages: Finish runs the last lifecycle calls and ends
 * the lives, while the memory moves to _remains and is freed at the end of RunDestruction. Scene
 * changes asked for during a frame wait in _operations until RunSceneOperations.
 */
#include "engine/scene/World.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"

#include <algorithm>

// The loops over components go by index, because any lifecycle call may add components.

namespace Engine {

namespace {

// Hands over the ownership and closes the gap, keeping the order of the rest. Gives null when the
// list does not hold the object.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
    const auto place = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
    if (place == owners.end()) {
        return nullptr;
    }
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

} // namespace

World::World() {
    // Must stay at index 0: Open and Scenes::Find skip the first entry to leave it alone.
    _scenes.emplace_back(new Scene("Persistent", std::unique_ptr<GameObject>(new GameObject(""))));

    Loop& loop = Loop::Get();
    loop.PauseChanged.Add(this, [this](bool paused) { Notify([=](Component& c) { c.OnApplicationPause(paused); }); });
    loop.FocusChanged.Add(this, [this](bool focus) { Notify([=](Component& c) { c.OnApplicationFocus(focus); }); });
    loop.Quitting.Add(this, [this] { Notify(&Component::OnApplicationQuit); });
}

World& World::Get() {
    return Global<World>();
}

// The first part of the path may match an object at any depth, and the rest is looked up below it.
// For "Popup/Close", each object named "Popup" is asked for "Close". An inactive match does not
// end the search unless inactive ones are wanted.
GameObject* World::FindObject(std::string_view path, Search search) const {
    const std::size_t slash = path.find('/');
    std::vector<GameObject*> objects;
    for (const auto& scene : _scenes) {
        scene->Root().CollectSubtree(objects);
    }
    for (GameObject* object : objects) {
        // An object without a parent is a scene's nameless root, which no path can name.
        if (object->_parent && object->Name() == path.substr(0, slash)) {
            GameObject* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
            if (found && (search == Search::IncludeInactive || found->IsActiveInHierarchy())) {
                return found;
            }
        }
    }
    return nullptr;
}

void World::Open(std::string name, std::unique_ptr<GameObject> root, LoadMode mode) {
    if (mode == LoadMode::Single) {
        Replacing.RaiseGuarded();
        std::vector<Scene*> others;
        // Copied into a list of its own, since Close takes entries out of _scenes.
        std::transform(_scenes.begin() + 1, _scenes.end(), std::back_inserter(others), [](auto& s) { return s.get(); });
        Close(others);
    }
    Scene& scene = *_scenes.emplace_back(new Scene(std::move(name), std::move(root)));
    // An additive load keeps the active scene when there is one.
    if (!ActiveScene) {
        ActiveScene = &scene;
    }
    // Runs once the scene is listed and an active scene is set, so that components woken here can
    // find their scene's objects and create new ones.
    scene.Root().RefreshSubtree();
    Loaded.RaiseGuarded(scene, mode);
}

void World::Close(const std::vector<Scene*>& scenes) {
    // Out of the list first, so that nothing is found or created in a scene on its way out.
    std::vector<GameObject*> roots;
    for (Scene* scene : scenes) {
        // The scene stays alive in _remains, so the references used below and given to Unloaded
        // remain valid.
        _remains.push_back(Extract(_scenes, scene));
        scene->EndLife();
        roots.push_back(&scene->Root());
    }
    Finish(roots);
    // A separate loop, so that the first handler already finds the objects of all the closing
    // scenes finished.
    for (Scene* scene : scenes) {
        Unloaded.RaiseGuarded(*scene);
    }
}

GameObject& World::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& placed = (parent ? *parent : Scenes::Active().Root()).Adopt(std::move(object));
    placed.RefreshSubtree();
    return placed;
}

// The promise is set even when the operation throws: worked then keeps its false, and whoever
// waits on the future gets an answer.
Future<bool> World::AtNextFrame(std::function<bool()> operation) {
    const Promise<bool> promise;
    _operations.emplace_back([promise, operation = std::move(operation)] {
        bool worked = false;
        Log::Guarded([&] { worked = operation(); });
        promise.Set(worked);
    });
    return promise.GetFuture();
}

void World::RunSceneOperations() {
    // The queue is taken out before it runs, so an operation that queues another leaves that one
    // for the next call.
    for (const auto& operation : std::exchange(_operations, {})) {
        Log::Guarded(operation);
    }
}

void World::RunFirstFrames() {
    // The size is read anew on each turn, so a component that wakes during a Start gets its own
    // Start in the same pass.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (Component* component = _components[i].Get(); component && component->_live && !component->_started) {
            // Set before the call, so that a Start that throws is not run again.
            component->_started = true;
            Log::Guarded([component] { component->Start(); });
        }
    }
}

void World::RunStep(void (Component::*step)()) {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // A component added during the step is passed over until RunFirstFrames has started it.
        if (Component* component = _components[i].Get(); component && component->_live && component->_started) {
            Log::Guarded([component, step] { (component->*step)(); });
        }
    }
}

void World::Notify(const std::function<void(Component&)>& call) {
    // The count is fixed beforehand, so components that wake during the calls are not notified.
    // Only the object's activity is tested, not whether the component has started.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        if (Component* component = _components[i].Get(); component && component->Object().IsActiveInHierarchy()) {
            Log::Guarded([&] { call(*component); });
        }
    }
}

void World::RunDestruction() {
    // Repeats because the last calls of one component may doom others. Each list is taken out
    // before it is walked, so new entries land in a fresh one.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                component->Finish();
                component->EndLife();
                _remains.push_back(Extract(component->Object()._components, component));
            }
        }
        for (const Ref<GameObject>& doomed : std::exchange(_doomedObjects, {})) {
            // Skips entries whose object is already gone, and those without a parent to be
            // detached from.
            if (GameObject* object = doomed.Get(); object && object->_parent) {
                Finish({object});
                _remains.push_back(object->Detach());
            }
        }
    }
    if (!_remains.empty()) {
        // Emptied by way of a temporary, so that a destructor that adds to _remains does not
        // change the vector being cleared.
        std::exchange(_remains, {}).clear();
        // This shifts the later entries, so RunDestruction must not be called from within a loop
        // over _components.
        std::erase(_components, nullptr);
    }
}

void World::Clear() {
    // Again while any is left: a component's last words may call a singleton back into being.
    constexpr int MostRounds = 8;
    for (int round = 0; round < MostRounds; ++round) {
        for (const auto& scene : _scenes) {
            for (const auto& object : scene->Root().Children()) {
                // Only marks the object, so the list of children stays steady while it is walked.
                DestroyLater(*object);
            }
        }
        RunDestruction();
    }
}

// Ends the lives of everything below the given roots but frees nothing; the callers keep the
// owners in _remains. All roots are handled together, so components in different closing scenes
// still find each other.
void World::Finish(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    for (GameObject* root : roots) {
        root->CollectSubtree(objects);
    }
    std::vector<Component*> components;
    for (GameObject* object : objects) {
        // Every object is marked before the first component is called.
        object->_finished = true;
        for (const auto& component : object->_components) {
            components.push_back(component.get());
        }
    }
    // In rounds, so that OnDisable and OnDestroy still find the neighbours they refer to.
    std::ranges::for_each(components, &Component::Refresh);
    std::ranges::for_each(components, &Component::Finish);
    for (Component* component : components) {
        component->EndLife();
    }
    for (GameObject* object : objects) {
        object->EndLife();
    }
}

} // namespace Engine
