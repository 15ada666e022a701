#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tamberlo::Game {

/// A component that hears every game event while its object is active, also when it is itself disabled.
class GameEventReceiver : public Engine::Component {
public:
    void Awake() override;

protected:
    virtual void OnGameEvent(const std::string& eventName) = 0;
};

} // namespace Tamberlo::Game
