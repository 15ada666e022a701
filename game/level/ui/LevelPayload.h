#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tamberlo::Game {

/// The pictures on the choice buttons of one stage.
struct LevelChooseVariants {
    Engine::Picture correctVariant;
    Engine::Picture wrongVariant;
    Engine::Picture adVariant; ///< None where the stage has no choice to buy.
    bool isLeftCorrect = false;

    void Describe(Engine::Fields& fields);
};

/// What a level's scene tells the host scene: its stages, in order.
class LevelPayload : public Engine::Component {
public:
    std::vector<LevelChooseVariants> ChooseVariants;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Tamberlo::Game
