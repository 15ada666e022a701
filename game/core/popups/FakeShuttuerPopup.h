#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo::Game {

/// A cover that goes away by itself once a level's frame or content has loaded.
class FakeShuttuerPopup : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tamberlo::Game
