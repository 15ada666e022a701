#pragma once

#include "engine/render/Particles.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/heist/HeistController.h"

namespace Tamberlo::Game {

/// What comes out of a box. Its object plays its own animation when it appears.
struct HeistPrizeBubble {
    Engine::Ref<Engine::GameObject> bubble;
    Engine::Ref<Engine::GameObject> currency;
    Engine::Ref<Engine::Text> currencyCountText;
    Engine::Ref<Engine::Image> item;

    void Describe(Engine::Fields& fields);
    void Show(HeistPrize prize) const;
};

/// One of the heist's three boxes.
class PrizeBt : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Button& Button() const { return *_button; }
    HeistPrize Prize() const { return _prize; }
    bool IsReceived() const { return _received; }

    /// Closes the box over a prize.
    void Init(HeistPrize prize);
    /// Says that opening it now takes a video.
    void ShowAdIcon() { _adIcon->SetActive(true); }
    void ShowPrize();
    /// Shows what the player has left in it, unless it was received.
    void ShowSkipped();

private:
    void SetClosed(bool closed);

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _adIcon;
    Engine::Ref<Engine::GameObject> _full;
    Engine::Ref<Engine::Particles> _ps;
    HeistPrizeBubble _activatedBubble;
    HeistPrizeBubble _skippedBubble;
    HeistPrize _prize;
    bool _received = false;
};

} // namespace Tamberlo::Game
