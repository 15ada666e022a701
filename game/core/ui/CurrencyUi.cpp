/*
 * Stays alive across scene loads and takes its orders from the message bus. The lobby and the win
 * popup show or hide the view, and each new balance starts two tweens on the text, one for the
 * number and one for its size. Their handles are kept so that the next change can replace them.
 */
#include "game/core/ui/CurrencyUi.h"

#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "game/core/MainMessageBus.h"

#include <cmath>

namespace Tamberlo::Game {

ENGINE_COMPONENT(CurrencyUi);

void CurrencyUi::Awake() {
    Object().KeepAcrossLoads();
}

void CurrencyUi::OnEnable() {
    MainMessageBus& bus = Bus();
    bus.OnCurrencyCountChanged.Receive.Add(this, &CurrencyUi::OnCurrencyCountChanged);
    for (Message<>* shows : {&bus.OnLobbySceneLoaded, &bus.OnWinPopupShown}) {
        shows->Receive.Add(this, [this] { _uiView->Show(); });
    }
    for (Message<>* hides : {&bus.OnLobbySceneUnLoaded, &bus.OnWinPopupHided}) {
        hides->Receive.Add(this, [this] { _uiView->Hide(); });
    }
}

void CurrencyUi::OnDisable() {
    MainMessageBus& bus = Bus();
    bus.OnCurrencyCountChanged.Receive.Remove(this);
    for (Message<>* message :
         {&bus.OnLobbySceneLoaded, &bus.OnWinPopupShown, &bus.OnLobbySceneUnLoaded, &bus.OnWinPopupHided}) {
        message->Receive.Remove(this);
    }
}

// In real time: the popups that pay out coins often stop the game.
void CurrencyUi::OnCurrencyCountChanged(int updatedCount) {
    // Counting starts from the number on screen, so a change in mid-count carries on from there.
    // Text that is not a number counts as 0.
    const double shown = Engine::ParseNumber<int>(_text->GetText()).value_or(0);
    const auto count = [this, shown, updatedCount](float share) {
        // From 100 to 200, a share of 0.5 shows 150, and a share of 1 gives exactly 200.
        _text->SetText(fmt::to_string(std::llround(std::lerp(shown, updatedCount, share))));
    };
    _counting.Kill();
    _counting = Engine::Tween(this).To(0, 1, 1s, count, Engine::Ease::InOutCubic).InRealTime();

    constexpr float PopScale = 1.3f;
    const auto scale = [this](float factor) { _text->Object().Local().scale = glm::vec2(factor); };
    _pop.Kill();
    // The first half starts from the present scale, so a pop cut short at 1.2 grows on to 1.3
    // without a jump.
    _pop = Engine::Tween(this)
               .To(_text->Object().Local().scale.x, PopScale, 300ms, scale, Engine::Ease::InCubic)
               .To(PopScale, 1, 300ms, scale, Engine::Ease::InCubic)
               .InRealTime();
}

} // namespace Tamberlo::Game
