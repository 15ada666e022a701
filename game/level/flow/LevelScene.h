#pragma once

namespace Engine {
class Scene;
}

namespace Tamberlo::Game {

/// Whether this is the scene with a level's own content.
bool IsLevelScene(const Engine::Scene& scene);

/// The level scene that is loaded; null between levels. There is never more than one.
Engine::Scene* FindLevelScene();

} // namespace Tamberlo::Game
