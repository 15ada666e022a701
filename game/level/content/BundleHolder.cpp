/*
 * Keeps the table that maps levels to bundle ids, and the bundle of one level. The table comes
 * from a saved or packed copy or from the server, and requests wait until both it and the loader
 * are ready. A chosen level goes through LoadLevel and LoadRoutine to the loader and comes back in
 * OnBundleReady, which opens LevelCore if that was waiting. Bundles given up are retired first and
 * unloaded once no level scene is left. A failed or stalled load leads to the disconnect popup,
 * whose buttons answer over the bus.
 */
#include "game/level/content/BundleHolder.h"

#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "engine/ui/Popup.h"
#include "game/core/CoroutineController.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneNames.h"
#include "game/core/popups/PopupDisconnect.h"
#include "game/level/content/BundleLoader.h"
#include "game/level/content/LevelLinksSources.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/flow/Shutter.h"
#include "game/meta/stories/PremiumStoryController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(BundleHolder);

namespace {

constexpr int UnlockedLevelCount = 999;

/// A bundle that arrives within this time spares the player the disconnect popup.
constexpr auto DisconnectGrace = 2s;

int CurrentLevel() {
    return GameState::Instance().CurrentLevel();
}

} // namespace

int BundleHolder::LevelCount() {
    if (Flags().AllLevelsUnlocked) {
        return UnlockedLevelCount;
    }
    const BundleHolder* holder = Existing();
    // Without a holder or a table the count is 0, so CanSelect then accepts no level from 1 up.
    return holder && holder->_levelsData ? holder->_levelsData->levelCount : 0;
}

bool BundleHolder::CanSelect(int level) {
    if (level <= LevelCount()) {
        return true;
    }
    const BundleHolder* holder = Existing();
    // A level past the count passes only in story mode and with an entry in the table. If the
    // count is 200, level 205 needs both.
    return PremiumStoryController::Instance().IsInStoryMode() && holder && holder->FindBundleId(level);
}

bool BundleHolder::IsLevelCached() {
    const auto bundleId = Existing() ? Existing()->FindBundleId(CurrentLevel()) : std::nullopt;
    return bundleId && Engine::Files::Exists(BundleLoader::PackedPath(*bundleId));
}

float BundleHolder::WebLoadProgress() {
    // Levels below FirstDownloadedLevel count as complete, and so does one whose bundle is already
    // held, whatever the loader's progress says.
    if (CurrentLevel() < BundleLoader::FirstDownloadedLevel || LocalLoadProgress() == 1) {
        return 1;
    }
    return Existing() ? Existing()->_bundleLoader->DownloadProgress() : 0;
}

float BundleHolder::LocalLoadProgress() {
    return Existing() && Existing()->CheckCurrentLevelLoaded() ? 1 : 0;
}

const BundleNode* BundleHolder::LevelBundle() {
    const BundleHolder* holder = Existing();
    // A node without a bundle gives null too, so a caller that gets a node can use its
    // AssetBundle.
    return holder && holder->_levelBundle && holder->_levelBundle->AssetBundle ? &*holder->_levelBundle : nullptr;
}

bool BundleHolder::CheckCurrentLevelLoaded() const {
    return HoldsBundleOf(CurrentLevel());
}

bool BundleHolder::HoldsBundleOf(int level) const {
    const auto bundleId = FindBundleId(level);
    // The held bundle is recognised by its name, since nothing here records the level it was
    // requested for.
    return bundleId && LevelBundle() && LevelBundle()->AssetBundle->Name() == BundleLoader::BundleName(*bundleId);
}

std::optional<int> BundleHolder::FindBundleId(int level) const {
    return _levelsData ? _levelsData->FindBundleId(level) : std::nullopt;
}

bool BundleHolder::IsInTable(int level) const {
    const bool found = FindBundleId(level).has_value();
    // Logs only when there is a table that lacks the level. Having no table yet is a normal state
    // and stays silent.
    if (!found && _levelsData) {
        Engine::Log::Error("LevelLinks contains no key {}. LevelLinks count is {}", level,
                           _levelsData->levelLinks.size());
    }
    return found;
}

int BundleHolder::GetBundleIdFromLevel(int level) const {
    return IsInTable(level) ? *FindBundleId(level) : 0;
}

int BundleHolder::GetLevelFromBundleId(int bundleId) const {
    return _levelsData ? _levelsData->FindLevel(bundleId).value_or(0) : 0;
}

void BundleHolder::Describe(Engine::Fields& fields) {
    fields("bundleLoader", _bundleLoader);
}

void BundleHolder::InitSingleton() {
    Object().KeepAcrossLoads();
    if (!_bundleLoader) {
        _bundleLoader = &Object().Add<BundleLoader>();
    }
    _bundleLoader->Init();

    // A saved table serves at once and is then refreshed from the server. Without one, or with
    // bundles off, the packed table is read, and ReadPackedTable turns to the server only if that
    // fails.
    if (auto saved = Flags().InBundleOff ? std::nullopt : TryReadSavedLevelLinks()) {
        ApplyTable(std::move(*saved));
        Run(FetchTable());
    } else {
        Run(ReadPackedTable());
    }
}

void BundleHolder::OnEnable() {
    Bus().OnLevelSelected.Receive.Add(this, &BundleHolder::OnLevelSelected);
    Bus().OnReconnectBtClicked.Receive.Add(this, &BundleHolder::LoadCurrentLevel);
    Bus().OnReconnectCloseBtClicked.Receive.Add(this, &BundleHolder::OnReconnectCloseBtClicked);
    EventController::AddListener<EventMessage::OnGameStarted>(this, &BundleHolder::OnGameStarted);
    EventController::AddListener<EventMessage::OnGameLoaded>(this, &BundleHolder::OnGameLoaded);
    EventController::AddListener<EventMessage::OnBundleReady>(this, &BundleHolder::OnBundleReady);
    EventController::AddListener<EventMessage::OnCurrentLevelWebFail>(this, &BundleHolder::OnCurrentLoadWebFail);
    EventController::AddListener<EventMessage::OnWinPopupExitInMenu>(this, &BundleHolder::ClearPreviousLevel);
    EventController::AddListener<EventMessage::OnPopupComingSoonClosing>(this, &BundleHolder::ReleaseLevelBundle);
    EventController::AddListener<EventMessage::OnDataFetched>(this, &BundleHolder::OnDataFetched);
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { OnSceneLoaded(scene); });
    Engine::Scenes::Unloaded().Add(this, [this](Engine::Scene&) { UnloadRetiredBundles(); });

    if (Flags().IsInitialized) {
        Run(FetchTable()); // The flags came before this scene, and the loader already has their addresses.
    }
}

void BundleHolder::OnDisable() {
    Bus().OnLevelSelected.Receive.Remove(this);
    Bus().OnReconnectBtClicked.Receive.Remove(this);
    Bus().OnReconnectCloseBtClicked.Receive.Remove(this);
    EventController::RemoveListener<EventMessage::OnGameStarted>(this);
    EventController::RemoveListener<EventMessage::OnGameLoaded>(this);
    EventController::RemoveListener<EventMessage::OnBundleReady>(this);
    EventController::RemoveListener<EventMessage::OnCurrentLevelWebFail>(this);
    EventController::RemoveListener<EventMessage::OnWinPopupExitInMenu>(this);
    EventController::RemoveListener<EventMessage::OnPopupComingSoonClosing>(this);
    EventController::RemoveListener<EventMessage::OnDataFetched>(this);
    Engine::Scenes::Loaded().Remove(this);
    Engine::Scenes::Unloaded().Remove(this);
}

Engine::Task<> BundleHolder::ReadPackedTable() {
    auto packed = co_await ReadLevelLinksSA();
    if (!packed) {
        co_await FetchTable();
    } else if (!Initialized()) { // The server's table may have won the race.
        ApplyTable(std::move(*packed));
    }
}

Engine::Task<> BundleHolder::FetchTable() {
    if (Flags().InBundleOff) {
        co_return;
    }
    if (auto downloaded = co_await GetLevelDataFromCDN()) {
        ApplyTable(std::move(*downloaded));
        // The server's table may end before the player's progress does. With the last opened level
        // at 120 and a count of 100, GameState is told to correct itself to the 100.
        if (GameState::Instance().LastOpenedLevel() > _levelsData->levelCount) {
            GameState::Instance().FixLastOpenedLevelByLevelCount(_levelsData->levelCount);
        }
    }
}

void BundleHolder::ApplyTable(LevelsData data) {
    _levelsData = std::move(data);
    PlayerPrefsHelper::SetInt("levelsVersion", _levelsData->version);
}

void BundleHolder::OnDataFetched() {
    Run(FetchTable());
    // The Init in InitSingleton may not have completed the loader's setup, so the arrival of the
    // data is used to try again.
    if (!_bundleLoader->IsInitialized()) {
        _bundleLoader->Init();
    }
}

void BundleHolder::OnGameLoaded() {
    // Started through CoroutineController and not through Run, which keeps the prefetch apart from
    // the component's own tasks that LoadRoutine stops.
    CoroutineController::StartFreeCoroutine(PrefetchRoutine());
}

void BundleHolder::OnGameStarted(bool newGame) {
    if (newGame) {
        _isLevelStartedTrigger = true;
        LoadLevel(1);
    }
}

void BundleHolder::OnLevelSelected(int level) {
    if (!CanSelect(level) || !IsInTable(level)) {
        return;
    }
    _isLevelStartedTrigger = true;
    ShowLevelLoadingShutter();
    // Pending means that LevelCore has to wait for OnBundleReady. When the bundle is already held,
    // or bundles are off, the scene loads straight away.
    _isPendingLevelToLoad = !Flags().InBundleOff && !HoldsBundleOf(level);
    if (_isPendingLevelToLoad) {
        ReleaseLevelBundle();
        LoadLevel(level);
    } else {
        LoadLevelCoreScene();
    }
}

void BundleHolder::OnBundleReady(Engine::Ref<Engine::AssetBundle> bundle) {
    ReleaseLevelBundle(); // Each delivery brings a reference of its own, also for the bundle already held.
    _levelBundle = BundleNode{bundle};
    // The flag is cleared as it is read, so one choice opens the scene once. A bundle that nobody
    // waits for, such as a prefetched one, is just stored.
    if (std::exchange(_isPendingLevelToLoad, false)) {
        LoadLevelCoreScene();
    }
}

void BundleHolder::LoadLevelCoreScene() {
    Engine::Scenes::LoadAsync(SceneNames::LevelCore, Engine::LoadMode::Single);
}

void BundleHolder::OnSceneLoaded(Engine::Scene& scene) {
    if (Engine::Contains(scene.Name(), SceneNames::LevelCore)) {
        // From here on OnCurrentLoadWebFail can tell from the active scene that the player is
        // waiting, so the flag has done its work.
        _isLevelStartedTrigger = false;
    }
}

void BundleHolder::LoadNextLevel() {
    ClearPreviousLevel();
    ReleaseLevelBundle();
    LoadCurrentLevel();
}

void BundleHolder::LoadCurrentLevel() {
    LoadLevel(CurrentLevel());
}

void BundleHolder::LoadLevel(int level) {
    // A newer request replaces one that is still waiting for the table or the loader, so the older
    // level is no longer asked for.
    _loadRoutine.Stop();
    _loadRoutine = Run(LoadRoutine(level));
}

Engine::Task<> BundleHolder::LoadRoutine(int level) {
    co_await Engine::WaitUntil([this] { return CanRequestBundles(); });
    StopTasks(); // The table stays as it is while a level loads, and an earlier failure no longer counts.
    DebugLog("[BundleHolder] Start loading bundle - level={}, bundleId={}", level, FindBundleId(level).value_or(0));
    // Follows StopTasks without a wait in between. This routine is itself one of the component's
    // tasks, so keep any co_await above that call.
    RequestBundle(level);
}

Engine::Task<> BundleHolder::PrefetchRoutine() {
    co_await Engine::WaitUntil([this] { return CanRequestBundles(); });
    RequestBundle(CurrentLevel());
}

bool BundleHolder::CanRequestBundles() const {
    return Initialized() && _bundleLoader && _bundleLoader->IsInitialized();
}

void BundleHolder::RequestBundle(int level) {
    if (IsInTable(level)) {
        _bundleLoader->LoadLevel(*FindBundleId(level), level);
    }
}

void BundleHolder::ReleaseLevelBundle() {
    // The node is taken out before anything is unloaded, so LevelBundle() is null from here on and
    // a second call does nothing.
    if (const auto released = std::exchange(_levelBundle, std::nullopt)) {
        _retiredBundles.push_back(released->AssetBundle);
        UnloadRetiredBundles();
    }
}

void BundleHolder::UnloadRetiredBundles() {
    // A level scene may still be using the assets of a retired bundle, so the list is left alone
    // while one exists. The Unloaded listener comes back here after each scene that goes.
    if (!FindLevelScene()) {
        // The list is emptied before the loop starts, so a bundle is handed to the loader once
        // even if unloading leads back here.
        for (const auto& bundle : std::exchange(_retiredBundles, {})) {
            _bundleLoader->UnloadBundle(bundle);
        }
    }
}

void BundleHolder::ClearPreviousLevel() {
    // Counts back from the current level, which must already have moved on. At level 8 this
    // removes the file of level 7.
    const int bundleId = FindBundleId(CurrentLevel() - 1).value_or(0);
    Engine::Files::Remove(Engine::Folders::Persistent() / BundleLoader::BundleName(bundleId));
}

void BundleHolder::OnCurrentLoadWebFail(bool isError) {
    // A prefetch that fails in the lobby should not disturb the player. The popup is for someone
    // who has chosen a level or is already in LevelCore, and repeated failures share the one
    // running routine.
    const bool playerIsWaiting = _isLevelStartedTrigger || Engine::Scenes::Active().Name() == SceneNames::LevelCore;
    if (playerIsWaiting && !_disconnectRoutine.IsRunning()) {
        _disconnectRoutine = Run(ShowDisconnectPopup(isError));
    }
}

Engine::Task<> BundleHolder::ShowDisconnectPopup(bool isError) {
    co_await Engine::Delay(DisconnectGrace);
    // Checked after the wait, because the bundle may have arrived during those two seconds. An
    // open popup is left as it is, without taking over the new isError.
    if (CheckCurrentLevelLoaded() || _disconnectPopup) {
        co_return;
    }
    _disconnectPopup = Engine::Popup::Show<PopupDisconnect>(PopupDisconnect::Name);
    _disconnectPopup->isNetError = true;
    _disconnectPopup->isError = isError;
    _disconnectPopup->OnPopupHided = Guard([this] { _disconnectPopup = nullptr; });
}

void BundleHolder::OnReconnectCloseBtClicked() {
    // Takes back what OnLevelSelected set. A bundle that still arrives after this is stored but
    // opens no scene, and later failures in the lobby stay quiet.
    _isPendingLevelToLoad = false;
    _isLevelStartedTrigger = false;
    _loadRoutine.Stop();
    _disconnectRoutine.Stop();
    // Loading the lobby is what lifts the shutter. In the host scene, `LevelEnder` does it.
    if (!Engine::Scenes::IsLoaded(SceneNames::LevelCore)) {
        Engine::Scenes::LoadAsync(SceneNames::Lobby, Engine::LoadMode::Single);
    }
}

} // namespace Tamberlo::Game
