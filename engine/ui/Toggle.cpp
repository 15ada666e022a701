/*
 * Keeps the on state, shows one object or the other to match, and lets a toggle switched on switch
 * off its group.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace Engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", _isOn)("whenOn", _whenOn)("whenOff", _whenOff)("group", _group);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) == on) {
        return;
    }
    if (on && _group) {
        for (Toggle* other : _group->GetAllInChildren<Toggle>(Search::IncludeInactive)) {
            if (other != this && other->_group == _group) {
                // Goes no deeper, as only switching on visits the group. The others raise their
                // events before this one does.
                other->SetOn(false);
            }
        }
    }
    ShowState();
    ValueChanged.RaiseGuarded(on);
}

void Toggle::ShowState() {
    if (_whenOn) {
        _whenOn->SetActive(_isOn);
    }
    if (_whenOff) {
        _whenOff->SetActive(!_isOn);
    }
}

} // namespace Engine
