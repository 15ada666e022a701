#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"

#include <string>

namespace Tamberlo::Game {

// Small components that only content names, for the Animator of their object.

namespace {

/// Starts a loop at a random point, so that things that share it do not move in step.
class MicroAnimationRandomizer : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("animator", _animator); }
    void OnEnable() override {
        if (Engine::Animator* animator = _animator ? _animator.Get() : Object().Get<Engine::Animator>()) {
            animator->Replay(Engine::Random::Range(0.0f, 1.0f));
        }
    }

private:
    Engine::Ref<Engine::Animator> _animator;
};

/// Sends a game event whenever the animator enters a state.
class AnimationEventCaster : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override {
        fields.Required("animator", _animator).Required("state", _state).Required("eventName", _eventName);
    }
    void Awake() override {
        _animator->StateEntered.Add(this, [this](const std::string& state) {
            if (state == _state) {
                Engine::GameEvents::Send(_eventName);
            }
        });
    }

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _state;
    std::string _eventName;
};

} // namespace

ENGINE_COMPONENT(MicroAnimationRandomizer);
ENGINE_COMPONENT(AnimationEventCaster);

} // namespace Tamberlo::Game
