/*
 * Gives a row of buttons its level numbers and states, worked out from the row index and
 * GameState.
 */
#include "game/meta/lobby/LevelButtonsGroup.h"

#include "game/core/GameState.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelButtonsGroup);

namespace {

LevelSelectorButtonState StateOf(int level) {
    const GameState& game = GameState::Instance();
    if (level == game.CurrentLevel()) {
        return LevelSelectorButtonState::CURRENT;
    }
    // With current level 7 and last opened level 5, level 6 is COMPLETED and level 8 is LOCKED.
    const bool locked = level > game.CurrentLevel() && level > game.LastOpenedLevel();
    return locked ? LevelSelectorButtonState::LOCKED : LevelSelectorButtonState::COMPLETED;
}

} // namespace

void LevelButtonsGroup::SetGroupIndex(int index) {
    if (index < 0) {
        return;
    }
    // With 5 buttons, the row of index 2 starts from 10 and shows levels 11 to 15.
    int level = index * ButtonCount();
    for (const auto& button : _buttons) {
        button->SetLevelInd(++level);
        button->UpdateState(StateOf(level));
    }
}

} // namespace Tamberlo::Game
