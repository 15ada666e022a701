/*
 * Reacts to the press that opens the level selector and to the selection of a level. The opening
 * is passed on as LevelSelectorOpened, on which LevelSelectorUi reloads its list, and a selection
 * turns on the input lock for 300 ms.
 */
#include "game/meta/lobby/LevelSelector.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GameEvents.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/lobby/LevelLaunch.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelSelector);

void LevelSelector::OnEnable() {
    Bus().OnLevelSelected.Receive.Add(this, &LevelSelector::OnLevelSelected);
    Engine::GameEvents::Received().Add(this, &LevelSelector::OnGameEvent);
}

void LevelSelector::OnDisable() {
    Bus().OnLevelSelected.Receive.Remove(this);
    Engine::GameEvents::Received().Remove(this);
}

void LevelSelector::OnGameEvent(const std::string& eventName) {
    if (eventName == "OnBtnLevels") {
        EventController::Invoke<EventMessage::LevelSelectorOpened>();
        AnalyticCore::Instance().CastWindowShown("Level selector");
    }
}

void LevelSelector::OnLevelSelected(int level) {
    Run(LockBriefly());
    // Called for its popup alone: the selector's buttons check that a level is open, but not that
    // it has content, before they send the selection.
    LevelLaunch::CheckExists(level);
}

Engine::Task<> LevelSelector::LockBriefly() {
    _lockUi->SetEnabled(true);
    co_await Engine::RealDelay(300ms);
    _lockUi->SetEnabled(false);
}

} // namespace Tamberlo::Game
