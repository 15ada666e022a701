/*
 * Swaps one scene for another with additive loads, which leave the other loaded scenes in place.
 * The end of the start scene brings in the lobby, and LoadLevelCoreScene, which needs no instance,
 * goes on from the lobby to LevelCore.
 */
#include "game/core/startup/MainSceneController.h"

#include "engine/scene/Scenes.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/SceneNames.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(MainSceneController);

void MainSceneController::LoadLevelCoreScene() {
    // Neither call is awaited, so the lobby may still be there when this returns.
    Engine::Scenes::UnloadAsync(SceneNames::Lobby);
    Engine::Scenes::LoadAsync(SceneNames::LevelCore, Engine::LoadMode::Additive);
}

void MainSceneController::OnEnable() {
    Bus().OnStartSceneEnd.Receive.Add(this, &MainSceneController::OnStartSceneEnd);
}

void MainSceneController::OnDisable() {
    Bus().OnStartSceneEnd.Receive.Remove(this);
}

void MainSceneController::OnStartSceneEnd() {
    if (!GameState::Instance().IsNewPlayer()) {
        Engine::Scenes::UnloadAsync(SceneNames::Start);
        Engine::Scenes::LoadAsync(SceneNames::Lobby, Engine::LoadMode::Additive);
    }
}

} // namespace Tamberlo::Game
