/*
 * Translates the names of game events into bus messages and ignores names it does not know. It
 * remembers whether the last tapped choice was correct, because the later outcome event carries
 * only its name.
 */
#include "game/level/flow/LevelEventCatcher.h"

#include "game/core/MainMessageBus.h"
#include "game/level/flow/LevelEvents.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(LevelEventCatcher);

void LevelEventCatcher::OnGameEvent(const std::string& eventName) {
    using namespace LevelEvents;

    if (eventName == CorrectTap) {
        _lastChooseIsCorrect = true;
        Bus().OnCorectBtClick.Send();
    } else if (eventName == WrongTap) {
        _lastChooseIsCorrect = false;
        Bus().OnWrongBtClick.Send();
    } else if (eventName == AdTap) {
        _lastChooseIsCorrect = true; // The button itself has sent the choice.
    } else if (eventName == Outcome) {
        // Before the first tap the flag is false, so an outcome would be sent as wrong.
        Bus().OnLevelEventEnd.Send(_lastChooseIsCorrect);
    } else if (eventName == ButtonsShow || eventName == FirstStageFailed || eventName == LaterStageFailed) {
        Bus().OnButtonsShow.Send();
    } else if (eventName == ShowWinPopup) {
        Bus().OnShowWinPopupMessage.Send();
        Bus().OnButtonsShow.Send();
    } else if (eventName == Complete) {
        Bus().OnNextLevelClick.Send();
    }
}

} // namespace Tamberlo::Game
