/*
 * Moves its object a fraction of the way towards the followed object on each fixed step, and rests
 * while that object stands still. Enabling copies the stored target into the followed one, so the
 * story cues that switch the component on also decide when a new target counts.
 */
#include "game/level/story/FollowCamera.h"

#include <glm/geometric.hpp>

namespace Tamberlo::Game {

ENGINE_COMPONENT(FollowCamera);

namespace {

constexpr float STATIC_SQR_THRESHOLD = 0.000001f;
constexpr float SpeedPerDistance = 10; ///< Per second.
constexpr float Smoothing = 0.25f;

} // namespace

void FollowCamera::Describe(Engine::Fields& fields) {
    fields("target", _target)("offset", _offset);
}

void FollowCamera::FixedUpdate() {
    if (!_followed) {
        return;
    }
    const glm::vec2 target = _followed->WorldPosition();
    if (_lastTargetPosition) {
        const glm::vec2 movement = target - *_lastTargetPosition;
        // The limit is on the squared distance, so it means 0.001 units per step. The last
        // position is not updated on this path, so slow drift adds up until it passes the limit.
        if (glm::dot(movement, movement) < STATIC_SQR_THRESHOLD) {
            return;
        }
    }
    _lastTargetPosition = target;
    const glm::vec2 camera = Object().WorldPosition();
    // At a distance of 2 and a fixed step of 0.02 s this is 2 * 10 * 0.02 = 0.4, of which a
    // quarter, 0.1, is applied.
    const glm::vec2 step = (target - camera) * SpeedPerDistance * static_cast<float>(Engine::Time::FixedStep.count());
    Object().SetWorldPosition(camera + (step + _offset) * Smoothing);
}

void FollowCamera::OnGameEvent(const std::string& eventName) {
    if (eventName == "Leave") {
        SetEnabled(false);
    } else if (eventName == "Follow") {
        SetEnabled(true);
    } else if (eventName == "GOTO reset") {
        Object().SetWorldPosition({0, 0});
        SetEnabled(true);
    }
}

} // namespace Tamberlo::Game
