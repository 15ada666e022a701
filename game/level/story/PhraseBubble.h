#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class BoneFollower;
class SkeletonAnimation;
class Text;
} // namespace Engine

namespace Tamberlo::Game {

/// A speech bubble that rides on a bone of the level's skeleton for a few seconds.
class PhraseBubble : public Engine::Component {
public:
    /// Shows the text "SPINE_BUBBLE_<bundle>_<index>" on the bone "bubble_<index>".
    void Init(int bundleNumber, int bubbleIndex, Engine::Ref<Engine::SkeletonAnimation> skeletonAnimation);

    void Describe(Engine::Fields& fields) override;
    void LateUpdate() override;

private:
    Engine::Task<> RemoveLater();

    Engine::Ref<Engine::BoneFollower> _boneFollower;
    Engine::Ref<Engine::Text> _bubbleText;
};

} // namespace Tamberlo::Game
