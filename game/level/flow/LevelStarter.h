#pragma once

#include "engine/bundles/AssetBundle.h"
#include "engine/scene/Component.h"
#include "game/core/CoroutineTask.h"
#include "game/core/LevelEndState.h"

#include <memory>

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
    std::unique_ptr<Engine::AssetBundle> _packedBundle; ///< Holds the level while bundles are off.
    Engine::Seconds _startTime{};
};

} // namespace Tamberlo::Game
