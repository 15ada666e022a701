#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A button that sinks while it is held. The actions of its data run after the handlers of code, and stay when code
/// replaces those: on the click if anything listens to Clicked, else on the press.
class Button : public Control {
public:
    Event<> PointerDown;
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void Adjust(Placement& placement) const override;

    /// Makes this the only handler of PointerDown.
    template <class T, class F>
    void SetAction(T* owner, F handler) {
        PointerDown.Clear();
        PointerDown.Add(owner, std::move(handler));
    }

    /// Acts as if it had been pressed.
    void Press();

    void OnHeld(bool held) override;
    void OnPress() override { Press(); }
    void OnClick() override;

private:
    Actions _actions;
    bool _actionsAwaitClick = false;
    float _pressedScale = 0.93f;
    float _scale = 1;
    Tween _motion;
};

} // namespace Engine
