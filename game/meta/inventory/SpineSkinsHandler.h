#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/meta/inventory/WornItemsDisplay.h"

namespace Tamberlo::Game {

/// Dresses a skeleton in the worn skins. Without a "skeletonAnimation" it takes the one on its own object.
class SpineSkinsHandler : public WornItemsDisplay {
public:
    void Describe(Engine::Fields& fields) override { fields("skeletonAnimation", _skeletonAnimation); }
    void Awake() override;

private:
    void UpdateVisual() override;

    Engine::Ref<Engine::SkeletonAnimation> _skeletonAnimation;
};

} // namespace Tamberlo::Game
