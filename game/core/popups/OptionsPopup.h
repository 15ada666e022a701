#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// The settings: switches, the social login, the legal pages, and what support needs to know.
class OptionsPopup : public PopupComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void BindButtons();
    void ShowOptOut(bool isOn);

    Engine::Ref<Engine::Button> _fbButton;
    Engine::Ref<Engine::Button> _restorePurchaseButton;
    Engine::Ref<Engine::Button> _policyButton;
    Engine::Ref<Engine::Button> _tacButton;
    Engine::Ref<Engine::Button> _brightLearnMoreButton;
    Engine::Ref<Engine::Toggle> _vibrationToggle;
    Engine::Ref<Engine::Toggle> _optOutBrightToggle;
    /// Around that toggle and its picture.
    Engine::Ref<Engine::CanvasGroup> _optOutBrightGroup;
    Engine::Ref<Engine::Text> _optOutBrightDescText;
    Engine::Ref<Engine::Text> _userIdText;
    Engine::Ref<Engine::Text> _appVersionText;
};

} // namespace Tamberlo::Game
