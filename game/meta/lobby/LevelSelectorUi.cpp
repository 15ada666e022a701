/*
 * Acts as the data source of the recycling list, with one cell per row of level buttons. Start
 * measures the cell template and only then hands itself to the list, because CellCount and
 * CellSize answer from those measures. Opening the selector reloads the list and moves it by the
 * current level, while a changed game level only reloads it.
 */
#include "game/meta/lobby/LevelSelectorUi.h"

#include "engine/ui/RectTransform.h"
#include "game/core/DebugLog.h"
#include "game/core/EventController.h"
#include "game/core/GameState.h"
#include "game/core/MainMessageBus.h"
#include "game/meta/lobby/LevelButtonsGroup.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelSelectorUi);

void LevelSelectorUi::Describe(Engine::Fields& fields) {
    fields.Required("scroller", _scroller)("levelsCount", _levelsCount);
    fields("currentGroupOffset", _currentGroupOffset)("additionalOffset", _additionalOffset);
}

void LevelSelectorUi::OnEnable() {
    DebugLog("[LevelSelectorUI] OnEnable");
    EventController::AddListener<EventMessage::LevelSelectorOpened>(this, &LevelSelectorUi::LevelSelectorOpened);
    Bus().OnGameLevelChanged.Receive.Add(this, &LevelSelectorUi::OnGameLevelChanged);
}

void LevelSelectorUi::Start() {
    DebugLog("[LevelSelectorUI] Start");
    const Engine::GameObject& group = _scroller->CellTemplate();
    _groupItemsCount = group.Get<LevelButtonsGroup>()->ButtonCount();
    _groupHeight = group.Get<Engine::RectTransform>()->Size().y;
    _scroller->SetSource(this);
}

void LevelSelectorUi::OnDisable() {
    DebugLog("[LevelSelectorUI] OnDisable");
    EventController::RemoveListener<EventMessage::LevelSelectorOpened>(this);
    Bus().OnGameLevelChanged.Receive.Remove(this);
}

// Rounds up so that a partly used last row counts: 1000 levels in rows of 6 give 1005 / 6 = 167
// rows. Until Start has measured a row the count is 0, which also keeps the division from a zero
// divisor.
int LevelSelectorUi::CellCount() const {
    return _groupItemsCount > 0 ? (_levelsCount + _groupItemsCount - 1) / _groupItemsCount : 0;
}

void LevelSelectorUi::FillCell(Engine::GameObject& cell, int index) {
    cell.Get<LevelButtonsGroup>()->SetGroupIndex(index);
}

void LevelSelectorUi::LevelSelectorOpened() {
    DebugLog("[LevelSelectorUI] LevelSelectorOpened {}", _groupItemsCount > 0);
    // Before Start there is no row size to divide by, so an early opening is ignored.
    if (_groupItemsCount > 0) {
        _scroller->Reload();
        _scroller->JumpTo(GameState::Instance().CurrentLevel() / _groupItemsCount - _currentGroupOffset);
        // The shift is relative to where the jump ended, so it has to come after JumpTo.
        _scroller->SetPosition(_scroller->Position() + _additionalOffset);
    }
}

void LevelSelectorUi::OnGameLevelChanged() {
    DebugLog("[LevelSelectorUI] OnGameLevelChanged");
    _scroller->Reload();
}

} // namespace Tamberlo::Game
