#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/services/runtime/Callback.h"

namespace Corvane::Framework {

/// Explains the system's tracking question before it is asked, on systems that ask it.
class ATTPopup final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("button", _button); }
    void Show(Callback<> buttonPressedCallback);

private:
    Engine::Ref<Engine::Button> _button;
};

} // namespace Corvane::Framework
