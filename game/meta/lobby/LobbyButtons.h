#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace Tamberlo::Game {

/// The lobby's side buttons: each is there only while its feature has something for the player.
class LobbyButtons : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void Start() override;

private:
    void Subscribe();
    void UpdateAll();
    void UpdateDebugButtons();
    void UpdatePurchaseButtons();
    void UpdateDailyButton();
    void UpdatePremiumButton();

    Engine::Ref<Engine::Button> _mediationDebug;
    Engine::Ref<Engine::Button> _noConsumeTest;
    Engine::Ref<Engine::GameObject> _removeAdBt;
    Engine::Ref<Engine::Button> _dailyButton;
    Engine::Ref<Engine::GameObject> _dailyNotifier;
    Engine::Ref<Engine::Button> _offerButton;
    Engine::Ref<Engine::Button> _premiumStoryButton;
};

} // namespace Tamberlo::Game
