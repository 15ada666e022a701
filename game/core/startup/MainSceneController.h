#pragma once

#include "engine/scene/Component.h"

namespace Tamberlo::Game {

/// Takes a returning player from the start scene to the lobby. A new one is `GameState`'s to look after.
class MainSceneController : public Engine::Component {
public:
    /// Replaces the lobby with the frame of a level.
    static void LoadLevelCoreScene();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartSceneEnd();
};

} // namespace Tamberlo::Game
