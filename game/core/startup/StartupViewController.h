#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo::Game {

/// Holds the start view on screen until the lobby or a level is behind it, then removes it with its parent.
class StartupViewController : public Engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tamberlo::Game
