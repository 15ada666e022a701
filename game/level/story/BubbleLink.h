#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Tamberlo::Game {

/// Names the template of the speech bubbles, so that their look belongs to the app and not to each level's bundle.
/// The first one lives as long as the game; any later one destroys itself.
class BubbleLink : public Engine::Component {
public:
    /// Null when there is none.
    static BubbleLink* Instance();

    const std::string& BubbleTemplate() const { return _bubbleTemplate; }

    void Describe(Engine::Fields& fields) override;
    void Awake() override;

private:
    std::string _bubbleTemplate;
};

} // namespace Tamberlo::Game
