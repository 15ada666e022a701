#pragma once

#include "engine/scene/Scenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Owns the scenes and takes their components through the frame. Internal to the engine: other code uses Scenes.
class World final : public Owner {
public:
    World();
    static World& Get();

    Event<Scene&, LoadMode> Loaded;
    Event<Scene&> Unloaded;
    Event<> Replacing; ///< A single-mode load is about to close the scenes.
    Ref<Scene> ActiveScene;

    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    GameObject* FindObject(std::string_view path, Search search) const;

    void Open(std::string name, std::unique_ptr<GameObject> root, LoadMode mode);
    void Close(const std::vector<Scene*>& scenes);
    GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent);
    Future<bool> AtNextFrame(std::function<bool()> operation);

    void Admit(Component& component) { _components.emplace_back(&component); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyLater(GameObject& object) { _doomedObjects.emplace_back(&object); }

    void RunSceneOperations();
    void RunFirstFrames();
    void RunStep(void (Component::*step)());
    void RunDestruction();

    /// Destroys every object, for the application's end.
    void Clear();

private:
    void Finish(const std::vector<GameObject*>& roots);
    void Notify(const std::function<void(Component&)>& call);

    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::function<void()>> _operations;
    std::vector<Ref<Component>> _components; ///< Those that are awake, in the order they woke.
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<GameObject>> _doomedObjects;
    std::vector<std::unique_ptr<Owner>> _remains; ///< Gone, but perhaps still on the call stack.
};

} // namespace Engine
