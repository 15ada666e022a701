/*
 * Runs a level's course from the loading of its host scene to the win popup. Loading resets the
 * stage and finds the payload, which supplies the choices for each stage. Button messages then go
 * to Choose, which locks the buttons and either advances the stage, marks a failure or reports
 * completion; the end of the chosen event hides the buttons and may lead to an ad. Stage, stage
 * count and scene name lie in global state, so the static getters work without a controller.
 */
#include "game/level/flow/LevelController.h"

#include "engine/core/Global.h"
#include "engine/core/Waits.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/level/content/BundleHolder.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/flow/UsedAdVariants.h"
#include "game/level/story/CameraPlayerCatcher.h"
#include "game/level/story/SpineLevelAnimator.h"
#include "game/level/ui/LevelPayload.h"
#include "game/level/ui/LevelProgressUi.h"
#include "game/level/ui/LevelUi.h"
#include "game/meta/collection/Quests.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "game/meta/stories/PremiumStoryController.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/policy/PolicyController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelController);

namespace {

constexpr char WIN_POPUP_NAME[] = "PopupWin";
constexpr char WIN_STORY_POPUP_NAME[] = "PopupWinStory";

/// Outlives the host scene.
struct LoadedLevel {
    // Stages count from 1 once a host scene has loaded; 0 means that none has yet.
    int currentStage = 0;
    // Holds until a payload gives the real number.
    int stagesCount = 3;
    std::string sceneName;
};

LoadedLevel& Level() {
    return Engine::Global<LoadedLevel>();
}

int CurrentBundleId() {
    return BundleHolder::Instance().GetBundleIdFromLevel(GameState::Instance().CurrentLevel());
}

struct ShownNumber {
    int number;
    bool isLast;
};

/// A premium story counts its own levels, and has an end.
ShownNumber NumberToShow() {
    PremiumStoryController& stories = PremiumStoryController::Instance();
    if (!stories.IsInStoryMode()) {
        return {GameState::Instance().CurrentLevel(), false};
    }
    const int story = stories.CurrentStory();
    const auto replayed = stories.StoryReplayProgress();
    // With a story progress of 4, the level shown is 5, or 4 when a finished level is replayed. A
    // replay of the whole story counts by its own progress instead: 2 there shows 3. The number
    // that equals the story's maximum is marked as the last.
    const int number = replayed ? *replayed + 1 : stories.GetStoryProgress(story) + (stories.IsLevelReplay() ? 0 : 1);
    return {number, number == stories.GetStoryMaxProgress(story)};
}

} // namespace

int LevelController::CurrentStage() {
    return Level().currentStage;
}

int LevelController::StagesCount() {
    return Level().stagesCount;
}

const std::string& LevelController::LoadedSceneName() {
    return Level().sceneName;
}

// The record is kept per bundle and stage, so levels that share a bundle share their used
// variants.
bool LevelController::HasVariantUsed() {
    return Engine::Global<UsedAdVariants>().Contains(CurrentBundleId(), CurrentStage());
}

void LevelController::Describe(Engine::Fields& fields) {
    // The level UI is used below without a null check, so it is required; code that uses the other
    // three checks them first.
    fields.Required("levelUi", _levelUi)("levelProgressUi", _levelProgressUi)("kill1", kill1)("kill2", kill2);
}

void LevelController::OnEnable() {
    Engine::Scenes::Loaded().Add(this, [this](Engine::Scene& scene, Engine::LoadMode) { OnSceneLoaded(scene); });
    Engine::Scenes::Unloaded().Add(this, &LevelController::OnSceneUnloaded);
    Bus().OnCorectBtClick.Receive.Add(this, [this] { Choose(ChooseType::CORRECT); });
    Bus().OnWrongBtClick.Receive.Add(this, [this] { Choose(ChooseType::WRONG); });
    Bus().OnAdVariantUsed.Receive.Add(this, &LevelController::OnAdVariantUsed);
    Bus().OnLevelEventEnd.Receive.Add(this, [this](bool) { OnLevelEventEnd(); });
    Bus().OnButtonsShow.Receive.Add(this, &LevelController::OnButtonsShow);
    Bus().OnLevelCompleted.Receive.Add(this, &LevelController::OnLevelCompleted);
    Bus().OnShowWinPopupMessage.Receive.Add(this, &LevelController::OnShowWinPopupMessage);
    Bus().OnRestartLevelClick.Receive.Add(this, [this](bool) { OnRestartLevelClick(); });
}

// Mirrors OnEnable: a subscription added there needs its removal here, or it would still call this
// object after it is disabled.
void LevelController::OnDisable() {
    Engine::Scenes::Loaded().Remove(this);
    Engine::Scenes::Unloaded().Remove(this);
    Bus().OnCorectBtClick.Receive.Remove(this);
    Bus().OnWrongBtClick.Receive.Remove(this);
    Bus().OnAdVariantUsed.Receive.Remove(this);
    Bus().OnLevelEventEnd.Receive.Remove(this);
    Bus().OnButtonsShow.Receive.Remove(this);
    Bus().OnLevelCompleted.Receive.Remove(this);
    Bus().OnShowWinPopupMessage.Receive.Remove(this);
    Bus().OnRestartLevelClick.Receive.Remove(this);
}

void LevelController::OnSceneLoaded(Engine::Scene& scene) {
    if (!IsLevelScene(scene)) {
        return;
    }
    Level().sceneName = scene.Name();
    Level().currentStage = 1;
    _failed = false;
    Object().SetWorldPosition(CameraPlayerCatcher::StartPosition);
    // The payload comes before the numbers, because UpdateLevelNumbers does nothing without it and
    // passes on the stage count that it sets.
    FindPayload();
    UpdateLevelNumbers();

    AnalyticCore::Instance().AddProductUserProperty("gamesPlayed", 1);
    PolicyController::Instance().CheckPolicy();
    if (Flags().AdAlgorithm == 0) {
        AdController::TryShowInterstitial("LevelStart");
    }
    EventController::Invoke<EventMessage::OnLevelUiEnabled>();
}

void LevelController::OnSceneUnloaded(Engine::Scene& scene) {
    if (IsLevelScene(scene)) {
        // The payload belongs to the scene that is going away, so the pointer is dropped with it.
        _levelPayload = nullptr;
        EventController::Invoke<EventMessage::OnLevelUiDisabled>();
    }
}

void LevelController::FindPayload() {
    const Engine::GameObject* object = Engine::Scenes::FindObject("LevelPayload");
    _levelPayload = object ? object->Get<LevelPayload>() : nullptr;
    if (_levelPayload) {
        // One stage for each entry of choices. Without a payload the count keeps its earlier
        // value.
        Level().stagesCount = static_cast<int>(_levelPayload->ChooseVariants.size());
    } else {
        Engine::Log::Error("CameraPlayerCatcher: Cannot find \"LevelPayload\" object");
    }
}

void LevelController::UpdateLevelNumbers() {
    if (_levelProgressUi && _levelPayload) {
        const auto [number, isLast] = NumberToShow();
        DebugLog("[LevelController] UpdateLevelNumbers Level {} IsLast {}", number, isLast);
        _levelProgressUi->Init(number, StagesCount(), isLast);
    }
}

void LevelController::OnButtonsShow() {
    _levelUi->UnlockButtons();
    if (_levelPayload && CurrentStage() <= StagesCount()) {
        // Stages count from 1 and the list from 0, so stage 1 takes entry 0. The check above keeps
        // the index from running past the end.
        _levelUi->SetButtons(_levelPayload->ChooseVariants.at(CurrentStage() - 1));
    }
}

void LevelController::OnAdVariantUsed() {
    // Recorded before Choose, which may move on to the next stage and would put the record under
    // the wrong one.
    Engine::Global<UsedAdVariants>().Add(CurrentBundleId(), CurrentStage());
    Choose(ChooseType::AD);
}

// In a level of 3 stages, a correct choice or an ad at stage 1 leads to 2 and at stage 2 to 3; at
// stage 3 it sends the completion and the stage stays 3. A wrong choice leaves the stage as it is.
// The type is stored because OnLevelEventEnd needs it later, when the event for this choice has
// ended.
void LevelController::Choose(ChooseType type) {
    _currentChoose = type;
    _levelUi->LockButtons();
    _levelUi->OnChooseClicked(type);
    if (type == ChooseType::WRONG) {
        // Stays set until a host scene loads again; OnRestartLevelClick does not clear it, so a
        // correct choice after a restart does not make the level perfect.
        _failed = true;
    } else if (CurrentStage() == StagesCount()) {
        // Booked at the tap, so that quitting during the last branch loses nothing.
        Bus().OnLevelCompleted.Send(GameState::Instance().CurrentLevel());
    } else {
        ++Level().currentStage;
    }
}

void LevelController::OnLevelEventEnd() {
    DebugLog("OnLevelEventEnd");
    _levelUi->OnChoosedEventEnd(_currentChoose);
    // Runs beside the rest of this method, so the half-second wait before the buttons hide does
    // not hold up the ad check.
    Run(HideButtons());

    // A level with an animator asks for this ad itself, at a better moment.
    if (_currentChoose != ChooseType::WRONG && SpineLevelAnimator::CanShowInterstitial() &&
        !Engine::Scenes::FindComponent<SpineLevelAnimator>()) {
        Run(ShowInterstitialBetweenStages());
    }
}

Engine::Task<> LevelController::HideButtons() {
    co_await Engine::Delay(500ms);
    Engine::GameEvents::Send(LevelEvents::ButtonsHide);
}

Engine::Task<> LevelController::ShowInterstitialBetweenStages() {
    co_await Engine::Delay(2s);
    AdController::TryShowInterstitial("JumpExit");
}

void LevelController::OnLevelCompleted(int level) {
    if (level > 1) {
        AdController::UpdateAdsAllowed();
    }
    // Perfect means no wrong choice since the host scene loaded. Story levels do not count towards
    // this quest.
    if (!_failed && !PremiumStoryController::Instance().IsInStoryMode()) {
        SecretCollectionController::Instance().OnQuestProgress(Quests::PerfectLevels, 1);
    }
}

void LevelController::OnShowWinPopupMessage() {
    Engine::Popup::Show(PremiumStoryController::Instance().IsInStoryMode() ? WIN_STORY_POPUP_NAME : WIN_POPUP_NAME);
}

// Goes back to the first stage within the loaded scene; payload and stage count stay, and the
// progress display is set up anew.
void LevelController::OnRestartLevelClick() {
    Level().currentStage = 1;
    UpdateLevelNumbers();
}

} // namespace Tamberlo::Game
