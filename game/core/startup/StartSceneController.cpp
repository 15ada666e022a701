/*
 * Starts the game with two independent tasks. One brings up the Facebook SDK; the other waits for
 * the local flags, loads the main scene, refreshes the notifications and sends OnStartSceneEnd, on
 * which MainSceneController opens the lobby. The progress bar follows OnGameStarted instead, and
 * only while this component is enabled.
 */
#include "game/core/startup/StartSceneController.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/core/EventController.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/TestLogic.h"
#include "game/services/notifications/NotificationsManager.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(StartSceneController);

namespace {

void OnGameVisibilityChanged(bool isShown) {
    // Game time stands still while the game is covered. Going back through GameState, rather than
    // to a fixed 1, leaves the choice of scale to it.
    isShown ? GameState::RestoreTimeScale() : Engine::Time::SetScale(0);
    Engine::Log::Info("[StartSceneController] Game shown = {} (TimeScale set to {})", isShown, Engine::Time::Scale());
}

Engine::Task<> StartFacebookSdk() {
    auto& sdk = Platform::Sdk<Platform::ISocialSdk>();
    if (!sdk.IsInitialized()) {
        // Added before Initialize, so that a change of visibility during the initialisation is
        // heard too.
        sdk.GameVisibilityChanged.Add(&Engine::PersistentOwner(), OnGameVisibilityChanged);
        co_await sdk.Initialize();
    }
    // Asked afresh instead of in an else, so that ActivateApp follows both a new success and an
    // SDK that was already up.
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
    } else {
        Engine::Log::Info("Failed to Initialize the Facebook SDK");
    }
}

} // namespace

void StartSceneController::Awake() {
    TestLogic::Instance();
    PlayerPrefsHelper::SetInt("rate", 0);
    PlayerPrefsHelper::SetInt(PrefsKeys::APP_STARTED_KEY, 0);

    // Either may outlast this scene, which a new player's first level unloads as soon as it can.
    Engine::PersistentOwner().Run(StartFacebookSdk());
    Engine::PersistentOwner().Run(StartLoad());
}

void StartSceneController::OnEnable() {
    EventController::AddListener<EventMessage::OnGameStarted>(this, &StartSceneController::OnGameStarted);
}

void StartSceneController::OnDisable() {
    EventController::RemoveListener<EventMessage::OnGameStarted>(this);
}

Engine::Task<> StartSceneController::StartLoad() {
    co_await Engine::WaitUntil([] { return TestLogic::Instance().LocalLoaded(); });
    // If the scene fails to load, EndLoad is skipped and OnStartSceneEnd is not sent.
    if (co_await Engine::Scenes::LoadAsync(SceneNames::MainBuildIndex, Engine::LoadMode::Additive)) {
        co_await EndLoad();
    }
}

Engine::Task<> StartSceneController::EndLoad() {
    co_await Engine::RealDelay(100ms);
    // The player gets on even if the reminders fail.
    Engine::Log::Guarded([] { NotificationsManager::Instance().RefreshNotifications(); });
    Bus().OnStartSceneEnd.Send();
}

void StartSceneController::OnGameStarted(bool newGame) {
    // Describe does not require the bar, so a scene may leave it out.
    if (!_progressor) {
        return;
    }
    if (newGame) {
        _progressor->SetAnimated(true);
    } else {
        // This comes from a singleton of "Main", so that scene is fully loaded.
        _progressor->SetValue(1);
    }
}

} // namespace Tamberlo::Game
