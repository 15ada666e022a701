/*
 * Carries a bone's frame through screen space and back into the object's parent space once per
 * LateUpdate, and writes it to the local transform. The bone is looked up by name each time, so
 * what Follow sets counts from the next LateUpdate. Awake keeps the object's own scale, which the
 * bone's then multiplies.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <utility>

namespace Engine {

ENGINE_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields& fields) {
    fields("skeleton", _skeleton)("bone", _boneName)("followRotation", _followRotation)("followScale", _followScale);
}

void BoneFollower::Awake() {
    _ownScale = Object().Local().scale;
}

void BoneFollower::Follow(Ref<SkeletonAnimation> skeleton, std::string boneName) {
    _skeleton = std::move(skeleton);
    _boneName = std::move(boneName);
}

const Bone* BoneFollower::FindBone() const {
    return _skeleton ? _skeleton->GetSkeleton().FindBone(_boneName) : nullptr;
}

void BoneFollower::LateUpdate() {
    const Bone* bone = FindBone();
    if (!bone) {
        return;
    }
    // By way of the screen, the one space that the world and every canvas share.
    Transform& local = Object().Local();
    // With an identity local transform the object's placement is the space that its position is
    // relative to.
    const Transform before = std::exchange(local, {});
    const Affine origin = Screen::PlacementOf(Object()).toScreen;
    local = before;
    // A space scaled to zero has no inverse, so the object keeps its transform.
    if (origin.Determinant() == 0) {
        return;
    }
    const Affine place = origin.Inverse() * Screen::PlacementOf(_skeleton->Object()).toScreen * bone->world;
    local.position = place.origin;
    if (_followRotation) {
        // From the y axis, which a left-right mirror leaves upright.
        local.rotation = glm::degrees(std::atan2(-place.yAxis.x, place.yAxis.y));
    }
    const glm::vec2 size = _followScale ? glm::vec2(glm::length(place.xAxis), glm::length(place.yAxis)) : glm::vec2(1);
    // Lengths lose the sign of a mirror, so the determinant gives it back to x: axes (-2, 0) and
    // (0, 3) give scale (-2, 3).
    local.scale = _ownScale * size * glm::vec2(place.Determinant() < 0 ? -1 : 1, 1);
}

} // namespace Engine
