/*
 * Keeps the player's progress, which is the current level and the highest opened one, and moves it
 * as the message bus reports levels selected, started, restarted and completed. `Start` reads the
 * stored progress and lets a valid profile overrule it. A level's start notes what is being
 * played, and its completion books the win from those notes, pays the coins and moves on to the
 * next level. In story mode the current level changes but is not stored, and a win opens nothing.
 */
#include "game/core/GameState.h"

#include "engine/core/Waits.h"
#include "engine/storage/Prefs.h"
#include "framework/services/consent/ATTInitializer.h"
#include "game/core/Currency.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "game/core/SceneNames.h"
#include "game/level/content/BundleHolder.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/heist/HeistController.h"
#include "game/meta/prize/PrizeController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/profile/Network.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

namespace Tamberlo::Game {

ENGINE_COMPONENT(GameState);

namespace {

constexpr char MaxLevelStartedKey[] = "MaxLevelStarted";
constexpr int ChapterCount = 30;

void CreateStoryEndList() {
    // Created only once, so that marks already set in the list survive a later start.
    if (!Engine::Prefs::HasKey(PrefsKeys::STORY_END_POPUP_SHOWN_LIST_KEY)) {
        Engine::Prefs::SetString(PrefsKeys::STORY_END_POPUP_SHOWN_LIST_KEY,
                                 Engine::ToText(std::vector<bool>(ChapterCount, false)));
    }
}

bool IsInStoryMode() {
    return PremiumStoryController::Instance().IsInStoryMode();
}

void PayWin() {
    const int coins = SecretCollectionController::Instance().WinReward();
    if (Flags().AbNewWinWindow) {
        // That win popup flies the coins to the counter itself.
        Currency::Instance().AddGhostly(coins, "LevelWinAdvert");
    } else {
        Currency::Instance().Add(coins, "LevelWinDefault");
    }
}

} // namespace

void GameState::SetCurrentLevel(int level) {
    // A bad level is reported but not refused: 0 becomes 1, and anything above MaxLevel becomes
    // MaxLevel.
    if (level < 1 || level > MaxLevel) {
        Engine::Log::Error("[GameState] CurrentLevel is out of range: {}", level);
    }
    DebugLog("[GameState] set CurrentLevel {}", level);
    _currentLevel = std::clamp(level, 1, MaxLevel);
}

void GameState::FixLastOpenedLevelByLevelCount(int levelCount) {
    // Both at once: a start that finds only one lowered shows a current level that it calls locked.
    PlayerPrefsHelper::SaveTogether([&] {
        _lastOpenedLevel = levelCount;
        PlayerPrefsHelper::SetInt(PrefsKeys::LAST_OPENED_LEVEL_KEY, _lastOpenedLevel);
        // The opened level takes the new count whatever it was, while the current one is only ever
        // lowered. With 50 levels, a current level of 60 becomes 50 and one of 20 stays.
        if (levelCount < _currentLevel) {
            LowerCurrentLevel(levelCount);
        }
    });
    Bus().OnGameLevelChanged.Send();
}

// Static, so it can be asked when no GameState exists, and the answer is then false.
bool GameState::InLevel() {
    return Existing() && Existing()->_inLevel;
}

int GameState::LevelTime() {
    return Existing() ? Existing()->_levelTime : 0;
}

// For code that has changed the speed of time: a level goes back to its own scale, everything else
// to 1.
void GameState::RestoreTimeScale() {
    Engine::Time::SetScale(InLevel() ? Flags().LevelsTimeScale : 1);
}

void GameState::MarkAppStarted() {
    if (PlayerPrefsHelper::GetInt(PrefsKeys::APP_STARTED_KEY) == 0) {
        PlayerPrefsHelper::SetInt(PrefsKeys::APP_STARTED_KEY, 1);
    }
}

void GameState::OnEnable() {
    Bus().OnLevelSelected.Receive.Add(this, &GameState::OnLevelSelected);
    Bus().OnLevelStarted.Receive.Add(this, &GameState::OnLevelStarted);
    Bus().OnRestartLevelClick.Receive.Add(this, &GameState::OnLevelRestarted);
    Bus().OnLevelCompleted.Receive.Add(this, &GameState::OnLevelCompleted);
    Bus().OnUserDataUpdated.Receive.Add(this, &GameState::OnUserDataUpdated);
    Engine::Scenes::Loaded().Add(this, &GameState::OnSceneLoaded);
}

void GameState::Start() {
    DebugLog("[GameState] Start");
    MarkAppStarted();
    Object().KeepAcrossLoads();
    LoadLocalProgress();
    if (const auto profile = Network::ValidProfile()) {
        OnUserDataUpdated(*profile);
    }
    // Decided only after both sources are in. A returning player with nothing stored on this
    // device looks like level 1 until the profile is applied.
    _isNewPlayer = _lastOpenedLevel == 1;
    if (_isNewPlayer) {
        Run(TutorRoutine());
        CreateStoryEndList();
    }
    EventController::Invoke<EventMessage::OnGameStarted>(false);
    EventController::Invoke<EventMessage::OnGameLoaded>();
}

void GameState::OnDisable() {
    Bus().OnLevelSelected.Receive.Remove(this);
    Bus().OnLevelStarted.Receive.Remove(this);
    Bus().OnRestartLevelClick.Receive.Remove(this);
    Bus().OnLevelCompleted.Receive.Remove(this);
    Bus().OnUserDataUpdated.Receive.Remove(this);
    Engine::Scenes::Loaded().Remove(this);
}

void GameState::LoadLocalProgress() {
    // Below 1 the player would get neither the lobby nor the first level.
    const int stored = std::max(PlayerPrefsHelper::GetInt(PrefsKeys::LAST_OPENED_LEVEL_KEY, 1), 1);
    // The switch raises only the value in memory here; the stored one is left as it was.
    _lastOpenedLevel = Flags().AllLevelsUnlocked ? MaxLevel : stored;
    SetCurrentLevel(PlayerPrefsHelper::GetInt(PrefsKeys::CURRENT_LEVEL_KEY, 1));
}

void GameState::StoreCurrentLevel() const {
    PlayerPrefsHelper::SetInt(PrefsKeys::CURRENT_LEVEL_KEY, _currentLevel);
}

void GameState::LowerCurrentLevel(int level) {
    SetCurrentLevel(level);
    // A story's level is not the one that the lobby goes back to.
    if (!IsInStoryMode()) {
        StoreCurrentLevel();
    }
}

Engine::Task<> GameState::TutorRoutine() {
    co_await Engine::NextFrame(); // Those who listen hear of the game's start first.
    co_await Engine::WaitUntil(
        [] { return Corvane::Framework::ATTInitializer::Ready() && BundleHolder::Instance().Initialized(); });
    EventController::Invoke<EventMessage::OnGameStarted>(true);
    // Loaded beside the main scene, which OnSceneLoaded removes once this one is there.
    Engine::Scenes::LoadAsync(SceneNames::LevelCore, Engine::LoadMode::Additive);
    TrackTutor();
}

// Never ends by itself. The next level start stops it through its handle, and completion stops it
// with the component's other tasks.
Engine::Task<> GameState::LevelTimeRoutine() {
    while (true) {
        co_await Engine::RealDelay(1s);
        ++_levelTime;
    }
}

void GameState::TrackTutor() const {
    DebugLog("[GameState] TrackTutor CurrentLevel = {} LevelLinks {}", _currentLevel, BundleHolder::LevelCount());
    AnalyticCore::Instance().CastLevelPrestart(_currentLevel, "tutor routine");
}

void GameState::BookWin() {
    // A profile that arrived during the level may have opened later ones already.
    if (!IsCurrentLevelAlreadyComplete() && _playedLevel >= _lastOpenedLevel) {
        OpenNextLevel();
    }
    PayWin();
    PlayerPrefsHelper::SetInt(PrefsKeys::LAST_OPENED_LEVEL_KEY, _lastOpenedLevel);
    Network::Instance().PushData(QuorinAttributesKeys::LAST_OPENED_LEVEL_KEY, _lastOpenedLevel);
    // Reports the played level, and has to come before `_levelTime` is reset by the caller.
    AnalyticCore::Instance().CastLevelFinish("WIN", _playedLevel, 100, _levelTime);
    // The limit keeps a win on the last level from being logged as out of range.
    SetCurrentLevel(std::min(_currentLevel + 1, MaxLevel));
    StoreCurrentLevel();
}

void GameState::OpenNextLevel() {
    // Compared before the increment: with a start level of 14, heists are set up by the win that
    // opens level 15.
    if (Flags().HeistEnabled && _lastOpenedLevel == Flags().HeistStartLevel) {
        HeistController::Instance().Init();
    }
    ++_lastOpenedLevel;
    SecretCollectionController::Instance().OnQuestProgress(Quests::LevelsOpened, 0);
    DebugLog("[GameState] Уровень {} открыт", _lastOpenedLevel);
    PrizeController::Instance().AddLevelToComplete();
}

void GameState::OnSceneLoaded(Engine::Scene& scene, Engine::LoadMode /*mode*/) {
    // Only a new player gets here from the tutorial's additive load, with the main scene still
    // open underneath.
    if (scene.Name() == SceneNames::LevelCore && _isNewPlayer) {
        Engine::Scenes::UnloadAsync(SceneNames::Main);
        Engine::Scenes::SetActive(scene);
    }
}

void GameState::OnUserDataUpdated(const UserData& data) {
    _lastOpenedLevel = Flags().AllLevelsUnlocked ? MaxLevel : std::max(data.lastOpenedLevel, 1);
    // A story's level lies beyond the opened ones by design.
    if (_currentLevel >= _lastOpenedLevel && !IsInStoryMode()) {
        LowerCurrentLevel(_lastOpenedLevel);
    }
    Bus().OnGameLevelChanged.Send();
}

void GameState::OnLevelSelected(int selectedLevel) {
    // A level that cannot be selected leaves both the current and the stored level untouched.
    if (!BundleHolder::CanSelect(selectedLevel)) {
        DebugError("[GameState] Уровень не существует {}", selectedLevel);
        return;
    }
    SetCurrentLevel(selectedLevel);
    DebugLog("[GameState] Текущий уровень = {}", _currentLevel);
    if (!IsInStoryMode()) {
        StoreCurrentLevel();
    }
}

void GameState::OnLevelStarted() {
    _currentLevelId = BundleHolder::Instance().GetBundleIdFromLevel(_currentLevel);
    // The stored mark only rises, so replaying an earlier level does not change it.
    if (Engine::Prefs::GetInt(MaxLevelStartedKey) < _currentLevel) {
        Engine::Prefs::SetInt(MaxLevelStartedKey, _currentLevel);
        DebugLog("[GameState] First start of level {}", _currentLevel);
    }
    DebugLog("[GameState] OnLevelStarted (TimeScale set to {})", Flags().LevelsTimeScale);
    Engine::Time::SetScale(Flags().LevelsTimeScale);
    _inLevel = true;
    // A copy, because a profile update can lower the current level during play, and the win must
    // still be booked for the level that was played.
    _playedLevel = _currentLevel;
    _lastOpenedAtStart = _lastOpenedLevel;
    _levelTime = 0;
    // A restart in the middle of a level finds the old timer still running; two of them would
    // count each second twice.
    _levelTimer.Stop();
    _levelTimer = Run(LevelTimeRoutine());
}

void GameState::OnLevelRestarted(bool fromWinPopup) {
    if (!IsInStoryMode()) {
        if (fromWinPopup) {
            // The win has already moved the current level on. After a win on level 5 it stands at
            // 6, and playing again from the popup must go back to 5.
            SetCurrentLevel(_playedLevel);
        }
        StoreCurrentLevel();
    }
    OnLevelStarted();
}

void GameState::OnLevelCompleted(int /*level*/) {
    DebugLog("[GameState] Уровень {} пройден", _currentLevel);
    if (IsInStoryMode()) {
        AnalyticCore::Instance().CastPremiumFinish("WIN", _playedLevel, 100, _levelTime);
    } else {
        // Saved together, so that a stored state cannot hold the opened level without the coins or
        // the new current level.
        PlayerPrefsHelper::SaveTogether([this] { BookWin(); });
    }
    // Ends the level timer. It follows the booking, together with the reset below, because both
    // finish reports send the level time.
    StopTasks();
    _levelTime = 0;
    DebugLog("[GameState] OnLevelCompleted (TimeScale set to {})", Flags().LevelsTimeScale);
    Engine::Time::SetScale(Flags().LevelsTimeScale);
    // From here on RestoreTimeScale gives 1; until something calls it, the level's speed set above
    // stays in force.
    _inLevel = false;
}

} // namespace Tamberlo::Game
