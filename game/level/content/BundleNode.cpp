/*
 * Picks the first scene listed in the bundle and loads it by its bare file name, without folder or
 * extension; an already loaded scene counts as success.
 */
#include "game/level/content/BundleNode.h"

#include "engine/scene/Scenes.h"

#include <filesystem>

namespace Tamberlo::Game {

bool BundleNode::LoadSceneFromBundle() const {
    if (!AssetBundle || AssetBundle->ScenePaths().empty()) {
        return false;
    }
    const std::string scene = std::filesystem::path(AssetBundle->ScenePaths().front()).stem().string();
    return Engine::Scenes::IsLoaded(scene) || Engine::Scenes::Load(scene, Engine::LoadMode::Additive);
}

} // namespace Tamberlo::Game
