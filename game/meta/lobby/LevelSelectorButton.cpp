/*
 * Shows one level number with its state and turns a press into a level selection.
 * LevelButtonsGroup sets the number and then the state whenever it fills a row, and OnClick works
 * with the number last set.
 */
#include "game/meta/lobby/LevelSelectorButton.h"

#include "game/core/DebugLog.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/lobby/LevelLaunch.h"
#include "game/services/analytics/AnalyticCore.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelSelectorButton);

void LevelSelectorButton::Describe(Engine::Fields& fields) {
    fields.Required("button", _button).Required("levelText", _levelText).Required("lockedIcon", _lockedIcon);
    fields.Required("lockedBg", _lockedBg).Required("currentBg", _currentBg).Required("completedBg", _completedBg);
}

void LevelSelectorButton::SetLevelInd(int level) {
    _levelInd = level;
    _levelText->SetText(fmt::to_string(level));
    // Buttons are recycled; this lets a script ask for one by its level.
    Object().SetName(fmt::format("Level{}", level));
}

// Exactly one background is on in each state, and the lock icon takes the place of the number.
void LevelSelectorButton::UpdateState(LevelSelectorButtonState state) {
    using enum LevelSelectorButtonState;
    _completedBg->SetActive(state == COMPLETED);
    _currentBg->SetActive(state == CURRENT);
    _lockedBg->SetActive(state == LOCKED);
    _lockedIcon->SetActive(state == LOCKED);
    _levelText->Object().SetActive(state != LOCKED);
}

void LevelSelectorButton::OnClick() {
    DebugLog("[LevelSelectorButton] OnClick");
    LevelLaunch::TryStartAd("LevelSelector", Flags().QuorinDev);
    // Copied because a reload of the list can give this button another level while the press is
    // still being handled.
    const int level = _levelInd;
    if (LevelLaunch::CheckOpened(level)) {
        // Set before the message goes out, as listeners such as the lobby's level text read the
        // current level from GameState.
        GameState::Instance().SetCurrentLevel(level);
        Bus().OnLevelSelected.Send(level);
        AnalyticCore::Instance().CastLevelPrestart(GameState::Instance().CurrentLevel(), "level selector");
    }
}

} // namespace Tamberlo::Game
