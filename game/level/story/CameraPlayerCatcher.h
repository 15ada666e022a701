#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Engine {
class Scene;
enum class LoadMode;
} // namespace Engine

namespace Tamberlo::Game {

/// Puts the camera at the start of each level, and makes the level's "Character" the target of its `FollowCamera`.
class CameraPlayerCatcher : public Engine::Component {
public:
    static constexpr glm::vec2 StartPosition{-3, 0};

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode);
    void OnSceneUnloaded(Engine::Scene& scene);
    Engine::Task<> CatchPlayer();
};

} // namespace Tamberlo::Game
