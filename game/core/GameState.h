#pragma once

#include "game/core/MonoSingleton.h"
#include "game/core/UserData.h"

namespace Tamberlo::Game {

/// The player's way through the levels. It follows the level messages of the bus, books and pays each win, and takes a
/// new player straight into the first level.
class GameState : public MonoSingleton<GameState> {
public:
    static constexpr int MaxLevel = 1000;

    /// The level being played, or about to be. A win moves it on at once.
    int CurrentLevel() const { return _currentLevel; }
    /// A level outside 1 to `MaxLevel` is logged and clamped.
    void SetCurrentLevel(int level);

    /// The highest level that the player may start.
    int LastOpenedLevel() const { return _lastOpenedLevel; }
    void SetLastOpenedLevel(int level) { _lastOpenedLevel = level; }

    /// The level that was started last, also after it is won.
    int PlayedLevel() const { return _playedLevel; }
    /// The bundle id of that level.
    int CurrentLevelId() const { return _currentLevelId; }
    /// Whether that level had been passed before it was started.
    bool IsCurrentLevelAlreadyComplete() const { return _playedLevel < _lastOpenedAtStart; }

    /// Whether this run began with the first level instead of the lobby. A later profile does not change that.
    bool IsNewPlayer() const { return _isNewPlayer; }

    /// Lowers the progress to the levels that exist.
    void FixLastOpenedLevelByLevelCount(int levelCount);

    /// True from a level's start until a level is won.
    static bool InLevel();
    /// Whole seconds of real time since the attempt began.
    static int LevelTime();
    /// Lets the game run again after a pause, at the speed of a level or of a menu.
    static void RestoreTimeScale();
    /// Stores that the game has got past its start scene.
    static void MarkAppStarted();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void LoadLocalProgress();
    void StoreCurrentLevel() const;
    /// Sets and stores it, but for a story's level.
    void LowerCurrentLevel(int level);
    Engine::Task<> TutorRoutine();
    Engine::Task<> LevelTimeRoutine();
    void TrackTutor() const;
    void BookWin();
    void OpenNextLevel();

    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode mode);
    void OnUserDataUpdated(const UserData& data);
    void OnLevelSelected(int selectedLevel);
    void OnLevelStarted();
    void OnLevelRestarted(bool fromWinPopup);
    void OnLevelCompleted(int level);

    int _currentLevel = 1;
    int _lastOpenedLevel = 1;
    int _currentLevelId = 0;
    int _playedLevel = 0;
    int _lastOpenedAtStart = 0;
    int _levelTime = 0;
    bool _inLevel = false;
    bool _isNewPlayer = false;
    Engine::TaskHandle _levelTimer;
};

} // namespace Tamberlo::Game
