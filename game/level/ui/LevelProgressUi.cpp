/*
 * Draws the stage bar from three lists that run in parallel: segments, passed marks and failed
 * marks, indexed by stage. Init has to come before a level's first result, since it sets the stage
 * count and clears the old marks. Each result from the bus then lights a mark at the current
 * stage, and the last correct one starts the delayed hiding.
 */
#include "game/level/ui/LevelProgressUi.h"

#include "engine/core/Waits.h"
#include "engine/ui/Text.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/services/analytics/AnalyticCore.h"

#include <utility>

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelProgressUi);

namespace {

// Turns on the first count objects and turns off the rest, so a count of 0 clears the list. With 3
// and five objects the test sees 3, 2, 1, 0, -1, and three go on.
void ShowFirst(int count, const std::vector<Engine::Ref<Engine::GameObject>>& objects) {
    for (const auto& object : objects) {
        object->SetActive(count-- > 0);
    }
}

} // namespace

void LevelProgressUi::Describe(Engine::Fields& fields) {
    fields.Required("currentLevelText", _currentLevelText).Required("nextLevelText", _nextLevelText);
    fields.Required("nextLevelNumberObject", _nextLevelNumberObject)("segmentObjects", _segmentObjects);
    fields("imageObjects", _imageObjects)("imageFailObjects", _imageFailObjects);
}

void LevelProgressUi::OnEnable() {
    Bus().OnLevelEventEnd.Receive.Add(this, &LevelProgressUi::OnLevelEventEnd);
    EventController::AddListener<EventMessage::OnPopupFailHide>(this, &LevelProgressUi::OnPopupFailHide);
}

void LevelProgressUi::OnDisable() {
    Bus().OnLevelEventEnd.Receive.Remove(this);
    EventController::RemoveListener<EventMessage::OnPopupFailHide>(this);
}

void LevelProgressUi::Init(int currentLevel, int stagesCount, bool isLastLevel) {
    // A HideRoutine still waiting from the level before would otherwise hide the bar that is being
    // set up here.
    StopTasks();
    ResetState();
    _stagesCount = stagesCount;
    _currentStage = 0;
    _currentLevelText->SetText(fmt::to_string(currentLevel));
    _nextLevelText->SetText(fmt::to_string(currentLevel + 1));
    _nextLevelNumberObject->SetActive(!isLastLevel);
    ShowFirst(stagesCount, _segmentObjects);
    Object().SetActive(true);
}

void LevelProgressUi::OnLevelEventEnd(bool isCorrect) {
    // A wrong choice does not advance the stage, so the next answer is marked at the same place.
    if (!isCorrect) {
        ShowMark(_imageFailObjects);
    } else if (ShowMark(_imageObjects) && ++_currentStage == _stagesCount) {
        // With three stages the counter goes 1, 2, 3, and only the third correct answer gets here.
        Run(HideRoutine());
    }
}

void LevelProgressUi::OnPopupFailHide() {
    ShowFirst(0, _imageFailObjects);
}

bool LevelProgressUi::ShowMark(const Objects& marks) const {
    // Compares a signed stage with an unsigned size by value, without a sign conversion.
    if (std::cmp_greater_equal(_currentStage, marks.size())) {
        const std::string error = fmt::format("There is no image object for stage {}", _currentStage);
        Engine::Log::Error("{}", error);
        AnalyticCore::Instance().CastError("Error", error);
        return false;
    }
    marks[_currentStage]->SetActive(true);
    return true;
}

void LevelProgressUi::ResetState() {
    for (const Objects* objects : {&_segmentObjects, &_imageObjects, &_imageFailObjects}) {
        ShowFirst(0, *objects);
    }
}

Engine::Task<> LevelProgressUi::HideRoutine() {
    co_await Engine::RealDelay(1s);
    ResetState();
    Object().SetActive(false);
}

} // namespace Tamberlo::Game
