#pragma once

#include "engine/ui/Button.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Asks the player to accept the terms and the privacy policy. The game stands still for as long as it is open.
class PolicyPopup : public PopupComponent {
public:
    static constexpr char Name[] = "PopupPolicy";

    void Describe(Engine::Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    void Accept();
    void OnPopupShown();
    void OnPopupHided();

    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _policyButton;
    Engine::Ref<Engine::Button> _tacButton;
    bool _timeScaleTrigger = false;
};

} // namespace Tamberlo::Game
