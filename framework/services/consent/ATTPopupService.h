#pragma once

#include "engine/core/Ref.h"
#include "framework/services/consent/ATTPopup.h"
#include "framework/services/runtime/Callback.h"

namespace Corvane::Framework {

/// Shows the explanation that comes before the system's tracking question.
class IATTPopupService {
public:
    virtual ~IATTPopupService() = default;

    virtual void ShowPopup(Callback<> buttonPressedCallback) = 0;
};

/// Takes over a scene's ATTPopup, if it has one, and destroys it at its own end.
class ATTPopupService final : public IATTPopupService {
public:
    explicit ATTPopupService(Engine::Ref<ATTPopup> popup) : _popup(std::move(popup)) {}
    ~ATTPopupService() override {
        if (_popup) {
            _popup->Object().Destroy();
        }
    }

    void ShowPopup(Callback<> buttonPressedCallback) override { _popup->Show(std::move(buttonPressedCallback)); }

private:
    Engine::Ref<ATTPopup> _popup;
};

} // namespace Corvane::Framework
