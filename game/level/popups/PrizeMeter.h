#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Popup;
class Progressor;
class Text;
} // namespace Engine

namespace Tamberlo::Game {

/// The win popup's bar towards the next prize. It fills by the level just won, and when full opens the prize popup.
class PrizeMeter : public Engine::Component {
public:
    /// Moves with the popup's showing, which must not have begun. Hides itself when no prize is left.
    void Follow(Engine::Popup& popup, bool prizeIsDue);

    void Describe(Engine::Fields& fields) override;

private:
    void OpenPrizeWhenFull(float value);

    Engine::Ref<Engine::Progressor> _progressor;
    Engine::Ref<Engine::Text> _percentText;
};

} // namespace Tamberlo::Game
