#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tamberlo::Game {

/// The two lines of a popup that say how many items the offer holds. A line with none is left out.
class OfferTexts {
public:
    /// The price of whichever product removes ads.
    static std::string NoAdsPrice();

    void Describe(Engine::Fields& fields) { fields("skinText", _skinText)("furnitureText", _furnitureText); }
    void Fill() const;

private:
    Engine::Ref<Engine::Text> _skinText;
    Engine::Ref<Engine::Text> _furnitureText;
};

} // namespace Tamberlo::Game
