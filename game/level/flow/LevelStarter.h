#pragma once

#include "engine/scene/Component.h"
#include "game/core/CoroutineTask.h"
#include "game/core/LevelEndState.h"

namespace Engine {
class Scene;
}

namespace Tamberlo::Game {

/// Loads each level's scene into the host scene once its bundle is held, and announces the start.
class LevelStarter : public Engine::Component {
public:
    /// Tells the shutter and the disconnect popup that the level has come after all.
    static void TryCloseDisconnectPopup();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LoadLevel();
    Engine::Task<> WaitForLoad();
    void LoadSceneFromBundle();
    void LoadSceneFromApp();

    void OnSceneLoaded(Engine::Scene& scene);
    Engine::Task<> ShowBanner();
    void OnLevelUnloaded(LevelEndState state);

    int _levelInd = 0;
    CoroutineTask _loadRoutine;
    Engine::Seconds _startTime{};
};

} // namespace Tamberlo::Game
