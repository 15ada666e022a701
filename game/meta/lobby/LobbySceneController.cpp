/*
 * Runs the lobby screen: keeps the level text and the feature buttons current, starts levels and
 * swaps the lobby for the level selector. OnEnable draws the state and subscribes, OnDisable takes
 * the subscriptions back, and Start sets the button actions. A press on start goes through the ad
 * attempt and the checks of LevelLaunch and ends in OnLevelSelected, the message that the
 * selector's buttons send too. The selector is opened and closed by named game events, and
 * LevelSelector listens to the opening one as well.
 */
#include "game/meta/lobby/LobbySceneController.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Popup.h"
#include "game/core/EventController.h"
#include "game/core/GameFlags.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/core/Sharing.h"
#include "game/core/localization/LocalizationController.h"
#include "game/meta/heist/HeistController.h"
#include "game/meta/lobby/LevelLaunch.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/AnalyticCore.h"
#include "game/services/policy/PolicyController.h"
#include "game/services/social/FBController.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LobbySceneController);

namespace {

// Needs both the flag and a last opened level of at least 3.
bool IsSecretCollectionShown() {
    return Flags().AbSpecial && GameState::Instance().LastOpenedLevel() > 2;
}

void OpenHeist() {
    // A press is dropped while the queue holds a popup, so repeated presses do not add to a
    // waiting queue.
    if (Engine::Popup::Queue().empty()) {
        Engine::Popup::Show("PopupRobbery", {.queued = true});
    }
}

} // namespace

void LobbySceneController::OnStartLevelClick() {
    Engine::Log::Info("[LobbySceneController] OnStartLevelClick");
    LevelLaunch::TryStartAd("StartLevel", true);
    const int level = GameState::Instance().CurrentLevel();
    // The second check runs only if the first passes, so the player gets at most one of the two
    // popups.
    if (LevelLaunch::CheckOpened(level) && LevelLaunch::CheckExists(level)) {
        AnalyticCore::Instance().CastLevelPrestart(level, "click from lobby");
        Bus().OnLevelSelected.Send(level);
    }
}

void LobbySceneController::OnFbButtonClick() {
    FBController::Instance().Login();
}

void LobbySceneController::ClearPrefs() {
    Engine::Prefs::DeleteAll();
    Engine::Prefs::Save();
}

void LobbySceneController::Describe(Engine::Fields& fields) {
    fields.Required("lobbyView", _lobbyView).Required("levelsView", _levelsView).Required("levelText", _levelText);
    fields.Required("startButton", _startButton).Required("fbButton", _fbButton).Required("shareButton", _shareButton);
    fields.Required("heistBt", _heistBt).Required("secretCollectionUi", _secretCollectionUi);
}

void LobbySceneController::OnEnable() {
    UpdateLevelText();
    AdController::SetBannerVisibleByContext(false);

    // Generic because the messages carry different values, among them a UserData and a level. The
    // value is ignored, as the text is read from GameState.
    const auto updateLevelText = [this](const auto& /*cause*/) { UpdateLevelText(); };
    Bus().OnUserDataConflictResolved.Receive.Add(this, updateLevelText);
    Bus().OnUserDataUpdated.Receive.Add(this, updateLevelText);
    Bus().OnLevelSelected.Receive.Add(this, updateLevelText);
    Bus().OnGameLevelChanged.Receive.Add(this, &LobbySceneController::OnGameLevelChanged);
    EventController::AddListener<EventMessage::OnDataFetched>(this, &LobbySceneController::UpdateFeatures);
    Engine::GameEvents::Received().Add(this, &LobbySceneController::OnGameEvent);

    // Sent after subscribing, so that changes made in response to it already reach this object.
    Bus().OnLobbySceneLoaded.Send();
    if (IsSecretCollectionShown()) {
        AnalyticCore::Instance().TrackSpecialAvailable();
    }
    UpdateFeatures();
}

void LobbySceneController::Start() {
    GameState::MarkAppStarted();
    PolicyController::Instance().CheckPolicy();
    _startButton->SetAction(this, OnStartLevelClick);
    _fbButton->SetAction(this, OnFbButtonClick);
    _shareButton->SetAction(this, [] { ShareGame("lobby"); });
    _heistBt->SetAction(this, OpenHeist);
}

void LobbySceneController::OnDisable() {
    // Sent while the subscriptions are still in place, the mirror image of OnEnable.
    Bus().OnLobbySceneUnLoaded.Send();
    Bus().OnUserDataConflictResolved.Receive.Remove(this);
    Bus().OnUserDataUpdated.Receive.Remove(this);
    Bus().OnLevelSelected.Receive.Remove(this);
    Bus().OnGameLevelChanged.Receive.Remove(this);
    EventController::RemoveListener<EventMessage::OnDataFetched>(this);
    Engine::GameEvents::Received().Remove(this);
}

void LobbySceneController::UpdateLevelText() {
    const std::string level = fmt::to_string(GameState::Instance().CurrentLevel());
    _levelText->SetText(LocalizationController::GetString("MAIN_SCREEN_LEVEL_NUMBER", level));
}

// Needed again after fetched data and level changes, because what is shown rests on flags and on
// the last opened level.
void LobbySceneController::UpdateFeatures() {
    _heistBt->Object().SetActive(HeistController::IsUnlocked());
    _shareButton->Object().SetActive(Flags().ShareButton);
    _secretCollectionUi->SetActive(IsSecretCollectionShown());
}

void LobbySceneController::OnGameLevelChanged() {
    UpdateLevelText();
    UpdateFeatures();
}

void LobbySceneController::OnGameEvent(const std::string& eventName) {
    if (eventName == "OnBtnLevels") {
        ShowLevelSelector(true);
    } else if (eventName == "BtnLevelsClose") {
        ShowLevelSelector(false);
    }
}

void LobbySceneController::ShowLevelSelector(bool show) {
    show ? _levelsView->Show() : _levelsView->Hide();
    // The lobby and currency views do the opposite of the levels view. Currency is looked up by
    // name on each call and skipped if there is none, hence the test for null.
    for (Engine::View* view : {_lobbyView.Get(), Engine::View::Find("Currency")}) {
        if (view) {
            show ? view->Hide() : view->Show();
        }
    }
}

} // namespace Tamberlo::Game
