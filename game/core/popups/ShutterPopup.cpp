/*
 * Drives a progress bar from two tasks and hides the popup once the bar is full and LevelCore is
 * loaded. SetAsLevelLoadingShutter starts both: WaitForLoad mixes real progress with
 * _fakeProgress, while FakeProgressRoutine advances that by the clock and then watches for a
 * stall. Whatever sets the bar to 1 ends up in OnProgressChanged, which starts the hiding.
 */
#include "game/core/popups/ShutterPopup.h"

#include "engine/core/Waits.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/SceneNames.h"
#include "game/level/content/BundleHolder.h"

#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(ShutterPopup);

namespace {

constexpr int FakeSteps = 10;
constexpr Engine::Seconds FakeStepTime = 500ms;
constexpr Engine::Seconds StallTime = 3s;

} // namespace

void ShutterPopup::SetAsLevelLoadingShutter() {
    _levelLoaded = false;
    _waitRoutine.Stop();
    _waitRoutine = Run(WaitForLoad());
    RestartFakeProgress();
}

void ShutterPopup::OnEnable() {
    DebugLog("ShutterPopup enabled");
    _progressor->ValueChanged.Add(this, &ShutterPopup::OnProgressChanged);
    Engine::Scenes::Loaded().Add(this, &ShutterPopup::OnSceneLoaded);

    using EventController::AddListener;
    AddListener<EventMessage::OnPopupComingSoonClosing>(this, [this] { _progressor->SetValue(1); });
    AddListener<EventMessage::OnCurrentLevelWebFail>(this, [this](bool /*isError*/) { _fakeProgressRoutine.Stop(); });
    AddListener<EventMessage::OnStartLoadCurrentLevel>(this, &ShutterPopup::OnStartLoadCurrentLevel);
    AddListener<EventMessage::OnLoadLevelStarted>(this, &ShutterPopup::OnLoadLevelStarted);
}

void ShutterPopup::OnDisable() {
    DebugLog("ShutterPopup disabled");
    StopTasks();
    _progressor->ValueChanged.Remove(this);
    Engine::Scenes::Loaded().Remove(this);

    using EventController::RemoveListener;
    RemoveListener<EventMessage::OnPopupComingSoonClosing>(this);
    RemoveListener<EventMessage::OnCurrentLevelWebFail>(this);
    RemoveListener<EventMessage::OnStartLoadCurrentLevel>(this);
    RemoveListener<EventMessage::OnLoadLevelStarted>(this);
}

Engine::Task<> ShutterPopup::WaitForLoad() {
    co_await Engine::RealDelay(100ms);
    if (!Flags().InBundleOff) {
        // The source is chosen once, here. A cached level jumps from 0 to 1, since
        // LocalLoadProgress knows no other values, while a download moves gradually.
        const auto progress =
            BundleHolder::IsLevelCached() ? BundleHolder::LocalLoadProgress : BundleHolder::WebLoadProgress;
        while (progress() < 1) {
            // With 0.4 of the download done and the clock at 0.5, the bar shows 0.2 + 0.25 = 0.45.
            _progressor->SetValue(0.5f * progress() + 0.5f * _fakeProgress);
            co_await Engine::NextFrame();
        }
        _fakeProgressRoutine.Stop();
        co_await Engine::RealDelay(100ms);
    }
    _progressor->SetValue(1);
}

Engine::Task<> ShutterPopup::FakeProgressRoutine() {
    for (int step = 1; step <= FakeSteps; ++step) {
        // The first step gives 0.1 at once and the tenth gives 1.0 after 4.5 s. The stall check
        // below begins at 5 s.
        _fakeProgress = static_cast<float>(step) / FakeSteps;
        co_await Engine::RealDelay(FakeStepTime);
    }
    if (Flags().InBundleOff) {
        co_return;
    }
    // A level that starts loading stops this routine, so getting past the loop means a stall.
    for (float seen = 0; BundleHolder::WebLoadProgress() > seen;) {
        // Each pass must find more than the last one saw. A download that goes from 0.3 to 0.5
        // gets another three seconds; if it is still at 0.5 then, it has stalled. One still at 0
        // is reported without this wait.
        seen = BundleHolder::WebLoadProgress();
        co_await Engine::RealDelay(StallTime);
    }
    DebugError("FakeProgressRoutine: Show disconnect popup");
    // BundleHolder hands this false on as isError, so the disconnect popup treats it as a stall
    // and not as an outright failure.
    EventController::Invoke<EventMessage::OnCurrentLevelWebFail>(false);
}

Engine::Task<> ShutterPopup::HideOverLevel() {
    co_await Engine::WaitUntil([] { return Engine::Scenes::IsLoaded(SceneNames::LevelCore); });
    GetPopup().Hide();
}

void ShutterPopup::RestartFakeProgress() {
    _fakeProgressRoutine.Stop();
    _fakeProgressRoutine = Run(FakeProgressRoutine());
}

void ShutterPopup::OnProgressChanged(float value) {
    // Several places set the bar to 1, and the exchange lets just the first of them start
    // HideOverLevel. The flag is not cleared again.
    if (value == 1 && !std::exchange(_inHiding, true)) {
        Run(HideOverLevel());
    }
}

void ShutterPopup::OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode /*mode*/) {
    if (scene.Name() == SceneNames::Lobby) {
        StopTasks();
        DebugLog("ShutterPopup Lobby loaded");
        _progressor->SetValue(1);
        // Hidden directly, because HideOverLevel would wait for LevelCore, and it is the lobby
        // that has loaded.
        GetPopup().Hide();
    }
}

void ShutterPopup::OnStartLoadCurrentLevel() {
    // Once OnLoadLevelStarted has come, a further request must not restart the clock and its stall
    // check.
    if (!_levelLoaded) {
        RestartFakeProgress();
    }
}

void ShutterPopup::OnLoadLevelStarted() {
    DebugLog("OnLoadLevelStarted");
    _levelLoaded = true;
    _fakeProgressRoutine.Stop();
}

} // namespace Tamberlo::Game
