#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Progressor.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Covers the screen while scenes change. As the level-loading screen it shows progress, half real and half by the
/// clock, lifts itself when the level is there, and reports a download that has stalled.
class ShutterPopup : public PopupComponent {
public:
    static constexpr char Name[] = "PopupShutter";

    void SetAsLevelLoadingShutter();

    void Describe(Engine::Fields& fields) override { fields.Required("progressor", _progressor); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> WaitForLoad();
    Engine::Task<> FakeProgressRoutine();
    Engine::Task<> HideOverLevel();
    void RestartFakeProgress();

    void OnProgressChanged(float value);
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode);
    void OnStartLoadCurrentLevel();
    void OnLoadLevelStarted();

    Engine::Ref<Engine::Progressor> _progressor;
    Engine::TaskHandle _waitRoutine;
    Engine::TaskHandle _fakeProgressRoutine;
    float _fakeProgress = 0;
    bool _levelLoaded = false;
    bool _inHiding = false;
};

} // namespace Tamberlo::Game
