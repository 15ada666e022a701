/*
 * Walks the way out of a level one popup at a time. A button message sets the wanted state and
 * starts a step; a step that opens a popup stops there, and the message that the popup has closed
 * starts the next one. With no popup left, the level scene is unloaded, and the unload handler
 * reads the state to load the lobby or to announce the unloading on the bus. The state must
 * therefore be set before the scene is unloaded. A repeat skips the popups.
 */
#include "game/level/flow/LevelEnder.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/SceneNames.h"
#include "game/core/popups/PopupComingSoon.h"
#include "game/level/content/BundleHolder.h"
#include "game/level/flow/LevelEvents.h"
#include "game/level/flow/LevelScene.h"
#include "game/level/flow/ShownChapters.h"
#include "game/level/flow/Shutter.h"
#include "game/level/popups/StoryCompletePopup.h"
#include "game/meta/catalogue/Market.h"
#include "game/meta/offers/OfferController.h"
#include "game/meta/stories/PremiumStoryController.h"

#include <algorithm>
#include <array>

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelEnder);

namespace {

// The names stand in the order of the enum's values, since the value is the index. A value past
// the last name makes at() throw.
std::string_view NameOf(LevelEndState state) {
    constexpr std::array<std::string_view, 4> Names{"NEXT", "STAY", "REPEAT", "EXIT"};
    return Names.at(static_cast<std::size_t>(state));
}

bool IsInStoryMode() {
    return PremiumStoryController::Instance().IsInStoryMode();
}

void UnloadLevelScene() {
    if (const Engine::Scene* scene = FindLevelScene()) {
        Engine::Scenes::UnloadAsync(scene->Name());
    }
}

void LoadLobby() {
    DebugLog("[LevelEnder] Load Lobby scene");
    Engine::Scenes::LoadAsync(SceneNames::Lobby, Engine::LoadMode::Single);
}

} // namespace

// With firstLevel 5 and repeat 3 the offer is due after levels 5, 8 and 11; after level 7, since
// is 2 and 2 % 3 is not 0. The test for 0 also keeps the remainder from dividing by zero.
bool LevelEnder::IsOfferDue(int playedLevel, int firstLevel, int repeat) {
    const int since = playedLevel - firstLevel;
    return since == 0 || (since > 0 && repeat != 0 && since % repeat == 0);
}

void LevelEnder::Describe(Engine::Fields& fields) {
    fields("storyCompleteLevels", _storyCompleteLevels);
}

void LevelEnder::Start() {
    Engine::Scenes::Unloaded().Add(this, &LevelEnder::OnSceneUnloaded);
    Bus().OnNextLevelClick.Receive.Add(this, [this] {
        DebugLog("[LevelEnder] OnNextLevelClick");
        BeginEnding(LevelEndState::NEXT);
    });
    Bus().OnExitClick.Receive.Add(this, [this] {
        DebugLog("[LevelEnder] OnExitClick");
        BeginEnding(LevelEndState::EXIT);
    });
    Bus().OnRestartLevelClick.Receive.Add(this, &LevelEnder::OnRepeatLevelClick);
    Bus().OnOfferPopupClosed.Receive.Add(this, [this](bool isAfterOfferPurchase) {
        // Must be set before the next step runs, because CanAutoExit reads it there.
        _ending.isOfferPurchased = isAfterOfferPurchase;
        OnPopupClosed("OnOfferPopupClosed");
    });
    Bus().OnPremiumStoryOfferPopupClosed.Receive.Add(this, [this] { OnPopupClosed("OnPremiumStoryOfferPopupClosed"); });
    Bus().OnStoryEndClosed.Receive.Add(this, [this] { OnPopupClosed("OnStoryEndClosed"); });
    // Only notes the purchase. The flow moves on when a popup reports that it has closed.
    Bus().OnOfferPurchased.Receive.Add(this, [this](const std::string&) { _ending.isOfferPurchased = true; });
    Bus().OnReconnectCloseBtClicked.Receive.Add(this, [] {
        DebugLog("[LevelEnder] OnReconnectCloseBtClicked");
        LoadLobby();
    });

    ShownChapters::CreateIfMissing(_storyCompleteLevels, GameState::Instance().LastOpenedLevel());
}

void LevelEnder::BeginEnding(LevelEndState state) {
    // Clears the flags of the last ending, so that its popups may come again after this level.
    _ending = {};
    _levelEndState = state;
    RunNextStep();
}

void LevelEnder::OnRepeatLevelClick(bool fromEndOfLevel) {
    DebugLog("[LevelEnder] OnRepeatLevelClick");
    if (!fromEndOfLevel) {
        Engine::GameEvents::Send(LevelEvents::ButtonsTotalHide);
    }
    // RunNextStep does nothing for REPEAT, so the unloading below is what moves the flow on. The
    // state has to be in place first, as OnSceneUnloaded sends it to the listeners.
    BeginEnding(LevelEndState::REPEAT);
    UnloadLevelScene();
}

void LevelEnder::OnPopupClosed(std::string_view message) {
    DebugLog("[LevelEnder] {} State {}", message, NameOf(_levelEndState));
    RunNextStep();
}

void LevelEnder::OnSceneUnloaded(Engine::Scene& scene) {
    DebugLog("[LevelEnder] {} scene unloaded", scene.Name());
    if (_levelEndState == LevelEndState::EXIT) {
        LoadLobby();
    } else if (IsLevelScene(scene)) {
        Bus().OnLevelUnloaded.Send(_levelEndState);
    }
}

void LevelEnder::RunNextStep() {
    if (_levelEndState == LevelEndState::NEXT) {
        RunNextLevelStep();
    } else if (_levelEndState == LevelEndState::EXIT && !TryShowPopup()) {
        ExitToLobby();
    }
}

void LevelEnder::RunNextLevelStep() {
    Market::Instance().ApplyCollectionBuff();
    if (TryShowPopup()) {
        return;
    }
    if (CanAutoExit()) {
        PlayerPrefsHelper::SetInt("tutor", 0); // Makes the market show its hint again.
        ExitToLobby();
        return;
    }
    // The current level alone does not tell: it stops at the highest level there can be.
    const GameState& game = GameState::Instance();
    // With 40 levels, the current level stays at 40 after level 40 is won, but the played level
    // plus 1 gives 41, which is past the end.
    if (std::max(game.CurrentLevel(), game.PlayedLevel() + 1) > BundleHolder::LevelCount()) {
        // Turns the ending into an exit before the scene goes, so that its unloading loads the
        // lobby instead of asking for a level that does not exist.
        _levelEndState = LevelEndState::EXIT;
        ShowShutter();
        Engine::Popup::Show(PopupComingSoon::Name);
    } else {
        ShowLevelLoadingShutter();
    }
    UnloadLevelScene();
}

void LevelEnder::ExitToLobby() {
    // The automatic exit arrives here with NEXT still set, which would make the unload handler
    // announce a next level.
    _levelEndState = LevelEndState::EXIT;
    ShowShutter();
    UnloadLevelScene();
    EventController::Invoke<EventMessage::OnWinPopupExitInMenu>();
}

// Opens at most one popup per call, in a fixed order: offer, premium story offer, closed chapter.
// Each flag is set as its popup opens, so the call made after the closing passes on to the next
// kind.
bool LevelEnder::TryShowPopup() {
    const int played = GameState::Instance().PlayedLevel();
    if (!_ending.isOfferShown && !IsInStoryMode() && OfferController::IsOfferAllowed() &&
        IsOfferDue(played, Flags().OfferLevel, Flags().OfferRepeat)) {
        _ending.isOfferShown = true;
        Engine::Popup::Show("PopupOffer");
        return true;
    }
    if (!_ending.isPremiumOfferShown && !IsInStoryMode() &&
        PremiumStoryController::Instance().IsPremiumStoryAllowed() &&
        IsOfferDue(played, Flags().PremiumLevel, Flags().PremiumRepeat)) {
        _ending.isPremiumOfferShown = true;
        Engine::Popup::Show("PopupStoryOffer");
        return true;
    }
    if (const auto chapter = FindChapterToClose()) {
        _ending.isStoryCompleteShown = true;
        Engine::Popup::Show<StoryCompletePopup>("PopupStoryComplete", {.instant = true})->SetStageIndText(*chapter);
        // The flag above lasts for this ending only; this entry keeps the popup from returning
        // when the level is replayed later.
        ShownChapters::Add(*chapter);
        return true;
    }
    return false;
}

// The chapter is the position of the played level in the list: with ends 10 and 25, level 25 gives
// chapter 1, and level 12 gives none.
std::optional<int> LevelEnder::FindEndedChapter() const {
    const auto end = std::ranges::find(_storyCompleteLevels, GameState::Instance().PlayedLevel());
    if (end == _storyCompleteLevels.end()) {
        return std::nullopt;
    }
    return static_cast<int>(end - _storyCompleteLevels.begin());
}

std::optional<int> LevelEnder::FindChapterToClose() const {
    if (_ending.isStoryCompleteShown) {
        DebugLog("[LevelEnder] CanShownStoryComplete   popup was already shown");
        return std::nullopt;
    }
    if (IsInStoryMode()) {
        DebugLog("[LevelEnder] CanShownStoryComplete   can't in premium story mode");
        return std::nullopt;
    }
    const auto chapter = FindEndedChapter();
    // The stored list is asked only when there is a chapter to look up.
    const bool wasShown = chapter && ShownChapters::Contains(*chapter);
    DebugLog("[LevelEnder] CanShownStoryComplete   IsChapterEndLevel {} WasPopupShown {}", chapter.has_value(),
             wasShown);
    return wasShown ? std::nullopt : chapter;
}

bool LevelEnder::CanAutoExit() const {
    // A purchase leads to the lobby whatever the other conditions say, so it is tested before the
    // story mode.
    if (_ending.isOfferPurchased) {
        DebugLog("[LevelEnder] CanAutoExit true cause of purchased offer");
        return true;
    }
    if (IsInStoryMode()) {
        DebugLog("[LevelEnder] CanAutoExit can't in premium story mode");
        return false;
    }
    const GameState& game = GameState::Instance();
    Market& market = Market::Instance();
    const bool marketIsUnseen = PlayerPrefsHelper::GetInt("autoExit") == 0;
    const bool hasItem = !market.IsAvaliabeItemInHousing().empty() || !market.IsAvaliabeItemInSkins().empty();
    const int level = Flags().AutoExitLevel + 1;
    DebugLog("[LevelEnder] CanAutoExit AutoExit {} AutoExitLevel {} CurrentLevel {} LastOpenedLevel {} HasItem {} "
             "IsChapterEndLevel {}",
             marketIsUnseen, level, game.CurrentLevel(), game.LastOpenedLevel(), hasItem,
             FindEndedChapter().has_value());
    // With AutoExitLevel 4 both levels must be 5. A player who has opened level 6, or whose
    // current level is another one, is not sent to the market.
    return marketIsUnseen && hasItem && game.LastOpenedLevel() == level && game.CurrentLevel() == level;
}

} // namespace Tamberlo::Game
