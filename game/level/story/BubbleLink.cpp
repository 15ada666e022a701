#include "game/level/story/BubbleLink.h"

#include "engine/scene/Scenes.h"

namespace Tamberlo::Game {

ENGINE_COMPONENT(BubbleLink);

BubbleLink* BubbleLink::Instance() {
    // The kept one is found first: the search begins in the persistent scene.
    return Engine::Scenes::FindComponent<BubbleLink>();
}

void BubbleLink::Describe(Engine::Fields& fields) {
    fields.Asset("bubble", _bubbleTemplate, "template");
}

void BubbleLink::Awake() {
    if (Instance() == this) {
        Object().KeepAcrossLoads();
    } else {
        Object().Destroy();
    }
}

} // namespace Tamberlo::Game
