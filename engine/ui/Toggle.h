#pragma once

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Control.h"

namespace Engine {

/// A switch that a click flips. Toggles below one `group` object are tabs: switching one on switches the others off,
/// and a click does not switch one off.
class Toggle : public Control {
public:
    Event<bool> ValueChanged;

    void Describe(Fields& fields) override;
    void Awake() override { ShowState(); }
    void OnClick() override { SetOn(_group || !_isOn); }

    bool IsOn() const { return _isOn; }
    /// Raises ValueChanged when the value changes.
    void SetOn(bool on);

private:
    void ShowState();

    bool _isOn = false;
    Ref<GameObject> _whenOn;
    Ref<GameObject> _whenOff;
    Ref<GameObject> _group;
};

} // namespace Engine
