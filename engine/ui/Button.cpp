/*
 * Runs the handlers of code, then the actions of data, and animates the scale that Adjust applies.
 */
#include "engine/ui/Button.h"

#include <utility>

namespace Engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    _actions.Describe(fields);
    fields("pressedScale", _pressedScale);
}

void Button::Adjust(Placement& placement) const {
    if (_scale != 1) {
        placement.Nudge({0, 0}, 0, _scale);
    }
}

void Button::Press() {
    // Settled before PointerDown is raised, so a handler that changes Clicked does not move the
    // actions of this press.
    _actionsAwaitClick = !Clicked.IsEmpty();
    PointerDown.RaiseGuarded();
    if (!_actionsAwaitClick) {
        _actions.Run(Object());
    }
}

void Button::OnClick() {
    Clicked.RaiseGuarded();
    if (std::exchange(_actionsAwaitClick, false)) {
        _actions.Run(Object());
    }
}

void Button::OnHeld(bool held) {
    const auto apply = [this](float scale) { _scale = scale; };
    // The next motion starts from the present scale, so a quick release does not jump.
    _motion.Kill();
    _motion = held ? Tween(this).To(_scale, _pressedScale, 60ms, apply, Ease::OutQuad).InRealTime()
                   : Tween(this).To(_scale, 1, 200ms, apply, Ease::OutBack).InRealTime();
}

} // namespace Engine
