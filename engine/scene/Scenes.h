#pragma once

#include "engine/core/Event.h"
#include "engine/core/Future.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Single replaces every loaded scene; only the objects kept across loads stay.
enum class LoadMode { Single, Additive };

/// The loaded scenes. The scene "Name" is the content file "scenes/Name.json".
namespace Scenes {

/// The scenes that have a build index.
void SetBuildList(std::vector<std::string> names);

/// Loads at once: all objects become active, in file order, then Loaded is raised; their first frames come later. A
/// missing or malformed scene is logged, changes nothing and gives false; a malformed packed one also ends the program.
bool Load(std::string_view name, LoadMode mode = LoadMode::Single);
bool Load(int buildIndex, LoadMode mode = LoadMode::Single);

/// These happen at the start of the next frame, in the order they were asked for, and say whether they worked.
Future<bool> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
Future<bool> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
Future<bool> UnloadAsync(std::string_view name);

Event<Scene&, LoadMode>& Loaded();

/// Raised once the scene's objects are gone, and in a single-mode load those of all the other scenes too.
Event<Scene&>& Unloaded();

/// The loaded scene of that name, or null.
Scene* Find(std::string_view name);
bool IsLoaded(std::string_view name);

/// The scene that new objects go to.
Scene& Active();
void SetActive(Scene& scene);

/// The home of the objects that are kept across loads.
Scene& Persistent();

/// Every scene in the order of loading, the persistent one first.
const std::vector<std::unique_ptr<Scene>>& All();

/// The object that a path names (see GameObject::Find), in whichever scene has one; null when none has.
GameObject* FindObject(std::string_view path, Search search = Search::ActiveOnly);

/// The first component that is a T, in any scene; null when there is none.
template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    for (const auto& scene : All()) {
        if (T* found = scene->Root().GetInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    for (const auto& scene : All()) {
        const std::vector<T*> found = scene->Root().GetAllInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

} // namespace Scenes

/// Makes the objects of a template, named by its content path without ".json", under the parent or else in the active
/// scene. They are active before this returns; their first frame comes later. Throws a DataError.
GameObject& Instantiate(std::string_view templateName, GameObject* parent = nullptr);

/// The same for an object described in place, as a scene file would.
GameObject& InstantiateDescribed(const Json& description, GameObject* parent = nullptr);

} // namespace Engine
