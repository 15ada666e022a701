#pragma once

#include "engine/animation/SkeletonData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct Bone {
    Transform local;
    /// From the bone's coordinates to the skeleton's, as of the last UpdateWorldTransforms.
    Affine world;
};

struct Slot {
    std::string_view attachment;
    Color color;
};

/// One figure made from skeleton data: its current pose and the skin it wears.
class Skeleton {
public:
    /// Starts in the set-up pose.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::vector<Bone>& Bones() const { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const Bone* FindBone(std::string_view name) const;

    /// What the skin lacks comes from the skin "default".
    void SetSkin(Skin skin) { _skin = std::move(skin); }
    const Skin& GetSkin() const { return _skin; }

    /// The picture that a slot shows now, if any.
    const Attachment* ShownAttachment(std::size_t slot) const;

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    /// Poses what `animation`, which is one of this skeleton's, has keyed by `time`.
    void Apply(const Animation& animation, float time);
    void UpdateWorldTransforms();

private:
    std::shared_ptr<const SkeletonData> _data;
    const Skin* _defaultSkin;
    Skin _skin;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
};

} // namespace Engine
