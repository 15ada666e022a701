#pragma once

#include "engine/ui/Button.h"
#include "game/core/popups/PopupComponent.h"

namespace Tamberlo::Game {

/// Offers coins for a rewarded video to a player who lacks them. Its opener may have stopped the game; closing it lets
/// the game run again.
class NoMoneyPopup : public PopupComponent {
public:
    static constexpr char Name[] = "PopupNoMoney";

    void Describe(Engine::Fields& fields) override { fields.Required("adButton", _adButton); }
    void Start() override;

private:
    void OfferVideo();

    Engine::Ref<Engine::Button> _adButton;
};

} // namespace Tamberlo::Game
