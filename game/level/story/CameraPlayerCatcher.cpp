/*
 * Readies the camera for each level scene. When one loads, the object jumps to the start position
 * and a two-second real-time wait begins, after which the object named "Character" is handed to
 * the `FollowCamera` beside it. When the level unloads, the wait is cancelled and the target
 * cleared.
 */
#include "game/level/story/CameraPlayerCatcher.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/story/FollowCamera.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(CameraPlayerCatcher);

void CameraPlayerCatcher::OnEnable() {
    Engine::Scenes::Loaded().Add(this, &CameraPlayerCatcher::OnSceneLoaded);
    Engine::Scenes::Unloaded().Add(this, &CameraPlayerCatcher::OnSceneUnloaded);
}

void CameraPlayerCatcher::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
    Engine::Scenes::Unloaded().Remove(this);
}

void CameraPlayerCatcher::OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode) {
    if (IsLevelScene(scene)) {
        Object().SetWorldPosition(StartPosition);
        Run(CatchPlayer());
    }
}

void CameraPlayerCatcher::OnSceneUnloaded(Engine::Scene& scene) {
    if (IsLevelScene(scene)) {
        // A wait still running from this level would otherwise set a target after it has gone.
        StopTasks();
        Object().Get<FollowCamera>()->SetTarget(nullptr);
    }
}

Engine::Task<> CameraPlayerCatcher::CatchPlayer() {
    co_await Engine::RealDelay(2s);
    if (Engine::GameObject* character = Engine::Scenes::FindObject("Character")) {
        // This only stores the target; `FollowCamera` picks it up the next time it is enabled.
        Object().Get<FollowCamera>()->SetTarget(character);
    } else {
        Engine::Log::Error("CameraPlayerCatcher: Cannot find \"Character\" object");
    }
}

} // namespace Tamberlo::Game
