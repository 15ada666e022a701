#pragma once

#include "engine/animation/SkeletonAnimation.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine {

/// Keeps its object on a bone of a skeleton, wherever in the scenes the two are. A bone that mirrors makes the object's
/// x scale negative.
///
/// Fields: "skeleton" (its object), "bone", and "followRotation" and "followScale", both on by default.
class BoneFollower final : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    void Follow(Ref<SkeletonAnimation> skeleton, std::string boneName);

    /// Whether the skeleton is there and has the bone. While not, the object stays where it is.
    bool HasBone() const { return FindBone() != nullptr; }

private:
    const Bone* FindBone() const;

    Ref<SkeletonAnimation> _skeleton;
    std::string _boneName;
    bool _followRotation = true;
    bool _followScale = true;
    glm::vec2 _ownScale{1};
};

} // namespace Engine
