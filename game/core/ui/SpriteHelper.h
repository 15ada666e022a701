#pragma once

#include "engine/animation/SpriteResolver.h"
#include "engine/scene/Component.h"

#include <array>

namespace Tamberlo::Game {

/// Dresses a character that is made of sprites in the skins with these numbers.
class SpriteHelper : public Engine::Component {
public:
    int headInd = 0;
    int bodyInd = 0;
    int footInd = 0;

    void Describe(Engine::Fields& fields) override;

    void Apply() { UpdateVisual(); }
    void UpdateVisual();

private:
    std::array<Engine::Ref<Engine::SpriteResolver>, 12> _resolvers;
};

} // namespace Tamberlo::Game
