#pragma once

#include "engine/scene/GameObject.h"

namespace Tamberlo::Game {

/// Shows one of the two icons of a rewarded video, as the player's experiment group asks.
class RewardedIcon : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("old", _old).Required("new", _new); }
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _old;
    Engine::Ref<Engine::GameObject> _new;
};

} // namespace Tamberlo::Game
