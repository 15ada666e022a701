/*
 * Gives the rest of the program its access to scenes, with World holding nearly all of the state.
 * A load reads the whole file into a detached tree before World is touched, so a failed read
 * leaves the loaded scenes as they were. The asynchronous calls queue the same work in World and
 * hand back a future. Instantiate takes the same route for single objects: read first, then place.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Global.h"
#include "engine/core/Loop.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/storage/Content.h"

#include <algorithm>

namespace Engine {

namespace {

struct BuildList {
    std::vector<std::string> names;
};

// Throws std::out_of_range for an index outside the list: with three names only 0 to 2 work, and
// -1 turns into a huge unsigned index.
const std::string& NameAt(int buildIndex) {
    return Global<BuildList>().names.at(buildIndex);
}

} // namespace

void Scenes::SetBuildList(std::vector<std::string> names) {
    Global<BuildList>().names = std::move(names);
}

bool Scenes::Load(std::string_view name, LoadMode mode) {
    const std::string file = fmt::format("scenes/{}.json", name);
    std::unique_ptr<GameObject> root;
    try {
        root = SceneFile::ReadScene({.file = file});
    } catch (const DataError& error) {
        // A file that exists in the packed folder but cannot be read as a scene goes to
        // Loop::Fail. A missing file, or one from a mounted source, is only logged.
        if (Content::Exists(file) && !Content::IsMounted(file)) {
            Loop::Get().Fail(error.what());
        } else {
            Log::Error("[Scenes] {}", error.what());
        }
        return false;
    }
    World::Get().Open(std::string(name), std::move(root), mode);
    return true;
}

bool Scenes::Load(int buildIndex, LoadMode mode) {
    return Load(NameAt(buildIndex), mode);
}

Future<bool> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    // The name is copied into the closure, since the caller's view may be gone by the next frame.
    return World::Get().AtNextFrame([name = std::string(name), mode] { return Load(name, mode); });
}

Future<bool> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    // The index is looked up at once, so a bad one throws here and not through the future.
    return LoadAsync(NameAt(buildIndex), mode);
}

Future<bool> Scenes::UnloadAsync(std::string_view name) {
    return World::Get().AtNextFrame([name = std::string(name)] {
        // Looked up when the operation runs, so a scene that an earlier queued load opens can be
        // found.
        Scene* scene = Find(name);
        if (scene) {
            World::Get().Close({scene});
        }
        return scene != nullptr;
    });
}

Event<Scene&, LoadMode>& Scenes::Loaded() {
    return World::Get().Loaded;
}

Event<Scene&>& Scenes::Unloaded() {
    return World::Get().Unloaded;
}

Scene* Scenes::Find(std::string_view name) {
    // The search starts after the persistent scene, which therefore can be neither found nor
    // unloaded by name. Of two scenes with one name, the one loaded first is found.
    const auto found = std::ranges::find(All().begin() + 1, All().end(), name, &Scene::Name);
    return found == All().end() ? nullptr : found->get();
}

bool Scenes::IsLoaded(std::string_view name) {
    return Find(name) != nullptr;
}

Scene& Scenes::Active() {
    Scene* active = World::Get().ActiveScene.Get();
    // Without a chosen scene this falls back to the first one after the persistent scene, at index
    // 1, and to the persistent scene itself when it is alone.
    return active ? *active : *All()[All().size() > 1 ? 1 : 0];
}

void Scenes::SetActive(Scene& scene) {
    World::Get().ActiveScene = &scene;
}

Scene& Scenes::Persistent() {
    return *All().front();
}

const std::vector<std::unique_ptr<Scene>>& Scenes::All() {
    return World::Get().LoadedScenes();
}

GameObject* Scenes::FindObject(std::string_view path, Search search) {
    return World::Get().FindObject(path, search);
}

GameObject& Instantiate(std::string_view templateName, GameObject* parent) {
    return World::Get().Place(SceneFile::ReadTemplate({.file = fmt::format("{}.json", templateName)}), parent);
}

GameObject& InstantiateDescribed(const Json& description, GameObject* parent) {
    // The text stands in for a file name, so errors in the description still have a source to
    // report.
    return World::Get().Place(SceneFile::ReadObject(description, {.file = "(described in code)"}), parent);
}

} // namespace Engine
