/*
 * Brings a level's scene in, either from the held bundle or from the app itself, depending on a
 * flag. Start loads the first level; after that, the message that a level was unloaded decides
 * whether the next one, the same one or none is loaded. The bundle path waits in a coroutine until
 * the bundle is there. Both paths meet in OnSceneLoaded, which announces the start. _levelInd is
 * counted here and has to keep step with the level that is asked for.
 */
#include "game/level/flow/LevelStarter.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "game/core/CoroutineController.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/SceneNames.h"
#include "game/level/content/BundleHolder.h"
#include "game/level/content/BundleLoader.h"
#include "game/level/flow/LevelAnalytics.h"
#include "game/level/flow/LevelScene.h"
#include "game/services/ads/AdController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelStarter);

void LevelStarter::TryCloseDisconnectPopup() {
    DebugLog("TryCloseDisconnectPopup");
    EventController::Invoke<EventMessage::HideDisconnectPopup>();
    EventController::Invoke<EventMessage::OnLoadLevelStarted>();
}

void LevelStarter::OnEnable() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { OnSceneLoaded(scene); });
    Bus().OnLevelUnloaded.Receive.Add(this, &LevelStarter::OnLevelUnloaded);
}

void LevelStarter::Start() {
    _startTime = Engine::Time::Real();
    _levelInd = GameState::Instance().CurrentLevel();
    LoadLevel();
}

void LevelStarter::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
    Bus().OnLevelUnloaded.Receive.Remove(this);
    // Ends a wait that is still running, so that it cannot load a level after this component is
    // disabled.
    _loadRoutine.Stop();
}

void LevelStarter::LoadLevel() {
    if (Flags().InBundleOff) {
        LoadSceneFromApp();
    } else {
        // Drops an earlier wait; otherwise two of them could end and each load a scene.
        _loadRoutine.Stop();
        _loadRoutine = CoroutineController::StartFreeCoroutine(WaitForLoad());
    }
}

Engine::Task<> LevelStarter::WaitForLoad() {
    DebugLog("pre WaitForLoad: LocalLoadProgress = {}, IsLevelCached = {}", BundleHolder::LocalLoadProgress(),
             BundleHolder::IsLevelCached());
    // The condition is asked again until it holds, so a bundle that arrives late still starts the
    // level.
    co_await Engine::WaitUntil([] { return BundleHolder::Instance().CheckCurrentLevelLoaded(); });
    DebugLog("post WaitForLoad: LocalLoadProgress = {}, IsLevelCached = {}", BundleHolder::LocalLoadProgress(),
             BundleHolder::IsLevelCached());
    DebugLog("[LevelStarter] Load time = {} sec", (Engine::Time::Real() - _startTime).count());
    LoadSceneFromBundle();
}

void LevelStarter::LoadSceneFromBundle() {
    TryCloseDisconnectPopup();
    if (!BundleHolder::LevelBundle()->LoadSceneFromBundle()) {
        // Without a level the host scene offers no way on.
        Engine::Log::Error("[LevelStarter] The bundle of level {} has no playable scene", _levelInd);
        Engine::Scenes::LoadAsync(SceneNames::Lobby, Engine::LoadMode::Single);
    }
}

void LevelStarter::LoadSceneFromApp() {
    DebugLog("[LevelStarter] Load level scene from local storage");
    const int bundleId = BundleHolder::Instance().GetBundleIdFromLevel(_levelInd);
    const std::string name = fmt::format("{}{}", SceneNames::LevelContentPrefix, bundleId);
    // Keeps a second copy of the same scene from being added.
    if (!Engine::Scenes::IsLoaded(name)) {
        DebugLog("[LevelStarter] Local scene exist. load {}", name);
        _packedBundle = BundleLoader::OpenPacked(bundleId);
        Engine::Scenes::LoadAsync(name, Engine::LoadMode::Additive);
    }
}

void LevelStarter::OnSceneLoaded(Engine::Scene& scene) {
    DebugLog("{} scene loaded", scene.Name());
    // The handler hears of other scenes too, such as the lobby, and these must not count as a
    // level start.
    if (!IsLevelScene(scene)) {
        return;
    }
    TryCloseDisconnectPopup();
    LevelAnalytics::RecordStart();
    Bus().OnLevelStarted.Send();
    Run(ShowBanner());

    // A new player's first level loads beside the start scene.
    if (GameState::Instance().CurrentLevel() == 1 && Engine::Scenes::IsLoaded(SceneNames::Start)) {
        Engine::Scenes::UnloadAsync(SceneNames::Start);
    }
}

Engine::Task<> LevelStarter::ShowBanner() {
    // The ad service may not exist yet when the level starts. Waiting in a task of its own lets
    // the level go on meanwhile.
    co_await Engine::WaitUntil([] { return AdController::HasAdService(); });
    AdController::SetBannerVisibleByContext(true);
    AdController::UpdateAdsAllowed();
}

void LevelStarter::OnLevelUnloaded(LevelEndState state) {
    BundleHolder& holder = BundleHolder::Instance();
    switch (state) {
    case LevelEndState::NEXT:
        // The index goes up before the test: with 40 levels, 39 becomes 40 and loads, while 40
        // becomes 41 and loads nothing.
        if (++_levelInd <= BundleHolder::LevelCount()) {
            holder.LoadNextLevel();
            LoadLevel();
        }
        break;
    case LevelEndState::REPEAT:
        // A preload that ended after the winning tap has put the next level's bundle in this one's place.
        if (!Flags().InBundleOff && !holder.CheckCurrentLevelLoaded()) {
            // Asks for the right bundle again; LoadLevel below then waits until it is held.
            holder.LoadCurrentLevel();
        }
        LoadLevel();
        break;
    // Counts the level as passed but loads nothing.
    case LevelEndState::STAY: ++_levelInd; break;
    case LevelEndState::EXIT: break;
    }
}

} // namespace Tamberlo::Game
