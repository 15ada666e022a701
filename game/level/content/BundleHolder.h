#pragma once

#include "engine/core/Ref.h"
#include "game/core/MonoSingleton.h"
#include "game/level/content/BundleNode.h"
#include "game/level/content/LevelsData.h"

#include <optional>
#include <vector>

namespace Engine {
class Scene;
}

namespace Tamberlo::Game {

class BundleLoader;
class PopupDisconnect;

/// Turns a level number into content: it keeps the level-links table, holds the bundle of the current level and opens
/// the level's host scene once that bundle is there. The static operations never create the holder.
class BundleHolder : public MonoSingleton<BundleHolder> {
public:
    /// The last level of the main line; 0 before any table. The stories' episodes lie in the table beyond it.
    static int LevelCount();

    /// Whether a selection may start the level: one of the main line, or in a story any level of the table.
    static bool CanSelect(int level);

    /// Whether the current level's bundle came with the app.
    static bool IsLevelCached();

    /// How far the current level is, from 0 to 1: its download, and its delivery from wherever it lies.
    static float WebLoadProgress();
    static float LocalLoadProgress();

    /// Null while no bundle is held.
    static const BundleNode* LevelBundle();

    /// Whether a table has been applied.
    bool Initialized() const { return _levelsData.has_value(); }

    /// Whether the held bundle is the current level's.
    bool CheckCurrentLevelLoaded() const;

    std::optional<int> FindBundleId(int level) const;

    /// Each gives 0 when the table has no such entry; a missing level is also logged.
    int GetBundleIdFromLevel(int level) const;
    int GetLevelFromBundleId(int bundleId) const;

    /// Lets go of the level just played and fetches the new current one.
    void LoadNextLevel();
    void LoadCurrentLevel();
    void LoadLevelCoreScene();

    void Describe(Engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void InitSingleton() override;

    Engine::Task<> ReadPackedTable();
    Engine::Task<> FetchTable();
    void ApplyTable(LevelsData data);
    void OnDataFetched();

    void OnGameLoaded();
    void OnGameStarted(bool newGame);
    void OnLevelSelected(int level);
    void OnBundleReady(Engine::Ref<Engine::AssetBundle> bundle);
    void OnSceneLoaded(Engine::Scene& scene);

    void LoadLevel(int level);
    Engine::Task<> LoadRoutine(int level);
    Engine::Task<> PrefetchRoutine();
    void RequestBundle(int level);
    bool CanRequestBundles() const;
    bool HoldsBundleOf(int level) const;
    bool IsInTable(int level) const;

    void ReleaseLevelBundle();
    void UnloadRetiredBundles();
    void ClearPreviousLevel();

    void OnCurrentLoadWebFail(bool isError);
    Engine::Task<> ShowDisconnectPopup(bool isError);
    void OnReconnectCloseBtClicked();

    Engine::Ref<BundleLoader> _bundleLoader;
    std::optional<LevelsData> _levelsData;
    std::optional<BundleNode> _levelBundle;

    /// No longer held, but kept loaded until the level on screen, which may be drawn from them, has gone.
    std::vector<Engine::Ref<Engine::AssetBundle>> _retiredBundles;

    bool _isLevelStartedTrigger = false; ///< A level is starting and its host scene has not loaded yet.
    bool _isPendingLevelToLoad = false;  ///< The host scene waits for the selected level's bundle.
    Engine::TaskHandle _loadRoutine;
    Engine::TaskHandle _disconnectRoutine;
    Engine::Ref<PopupDisconnect> _disconnectPopup;
};

} // namespace Tamberlo::Game
