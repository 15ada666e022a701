#pragma once

#include "engine/ui/Button.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Invites the player to the social login.
class FBPopup : public PopupComponent {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("loginBt", _loginBt); }
    void OnEnable() override;

private:
    Engine::Ref<Engine::Button> _loginBt;
};

} // namespace Tamberlo::Game
