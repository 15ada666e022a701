#pragma once

#include "engine/ui/Button.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Leads to the game's page in the store.
class NewVersionPopup : public PopupComponent {
public:
    void Describe(Engine::Fields& fields) override { fields.Required("updateBt", _updateBt); }
    void Start() override;

private:
    Engine::Ref<Engine::Button> _updateBt;
};

} // namespace Tamberlo::Game
