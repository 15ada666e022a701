#pragma once

#include "engine/scene/GameObject.h"
#include "game/level/flow/GameEventReceiver.h"

#include <glm/vec2.hpp>

#include <optional>

namespace Tamberlo::Game {

/// Glides the camera after a target for as long as that moves. The story switches it with "Leave" and "Follow".
class FollowCamera : public GameEventReceiver {
public:
    /// Takes effect when following is next switched on.
    void SetTarget(Engine::Ref<Engine::GameObject> target) { _target = std::move(target); }

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override { _followed = _target; }
    void FixedUpdate() override;

private:
    void OnGameEvent(const std::string& eventName) override;

    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Engine::GameObject> _followed;
    glm::vec2 _offset{0};
    std::optional<glm::vec2> _lastTargetPosition;
};

} // namespace Tamberlo::Game
