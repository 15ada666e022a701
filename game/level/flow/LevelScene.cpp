/*
 * Tells level scenes from others by their names alone: the level prefix may stand anywhere in the
 * name, and the first match among the scenes wins.
 */
#include "game/level/flow/LevelScene.h"

#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/core/SceneNames.h"

namespace Tamberlo::Game {

bool IsLevelScene(const Engine::Scene& scene) {
    return Engine::Contains(scene.Name(), SceneNames::LevelContentPrefix);
}

Engine::Scene* FindLevelScene() {
    for (const auto& scene : Engine::Scenes::All()) {
        if (IsLevelScene(*scene)) {
            return scene.get();
        }
    }
    return nullptr;
}

} // namespace Tamberlo::Game
