/*
 * Switches a box between three looks, exactly one of which is active at a time, and plays its
 * opening.
 */
#include "game/meta/daily/DailyBox.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(DailyBox);

void DailyBox::Describe(Engine::Fields& fields) {
    fields("ready", _ready)("opened", _opened)("unavailable", _unavailable);
    fields("readyAnimator", _readyAnimator)("dayText", _dayText)("button", _button);
}

void DailyBox::SetLook(Look look) {
    _ready->SetActive(look == Look::Ready);
    _opened->SetActive(look == Look::Opened);
    _unavailable->SetActive(look == Look::Unavailable);
}

void DailyBox::RunOpenAnimation() {
    // The ready look goes on first, as the trigger is sent to its animator.
    SetLook(Look::Ready);
    _readyAnimator->SetTrigger("Open");
}

} // namespace Tamberlo::Game
