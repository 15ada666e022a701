/*
 * Keeps one figure's changing pose over constant, shared SkeletonData, whose bone and slot indices
 * it uses for its own vectors. Apply overwrites only what is keyed, so earlier values last until a
 * set-up method resets them. World transforms are stale after either until UpdateWorldTransforms
 * runs.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Engine {
namespace {

void Pose(Slot& slot, const SlotTimelines& timelines, float time) {
    slot.color = timelines.color.At(time).value_or(slot.color);
    // Comes after the color, so an alpha key wins over the color key's own alpha.
    slot.color.a = std::clamp(timelines.alpha.At(time).value_or(slot.color.a), 0.0f, 1.0f);
    if (const auto* key = timelines.attachment.KeyAt(time)) {
        // A view of the key's string, so the animation must outlive its use in the slot.
        slot.attachment = key->value;
    }
}

} // namespace

// The later members read `_data` because the parameter has been moved from. The default skin
// points into that data and is null if there is none.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)),
      _defaultSkin(_data->FindSkin(SkeletonData::DefaultSkinName)),
      _bones(_data->bones.size()),
      _slots(_data->slots.size()) {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorldTransforms();
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    const auto index = _data->FindBone(name);
    return index ? &_bones[*index] : nullptr;
}

const Attachment* Skeleton::ShownAttachment(std::size_t slot) const {
    const std::string_view name = _slots[slot].attachment;
    const Attachment* worn = _skin.FindAttachment(slot, name);
    // The worn skin goes first; the default skin is asked only for what it lacks.
    return worn || !_defaultSkin ? worn : _defaultSkin->FindAttachment(slot, name);
}

void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i].local = _data->bones[i].setup;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i] = {_data->slots[i].attachment, _data->slots[i].color};
    }
}

void Skeleton::Apply(const Animation& animation, float time) {
    for (const BoneTimelines& timelines : animation.bones) {
        timelines.motion.Apply(time, _data->bones[timelines.bone].setup, _bones[timelines.bone].local);
    }
    for (const SlotTimelines& timelines : animation.slots) {
        Pose(_slots[timelines.slot], timelines, time);
    }
}

void Skeleton::UpdateWorldTransforms() {
    // This order puts a parent before its children, so the parent's world transform is already up
    // to date when a child multiplies by it.
    for (const std::size_t index : _data->poseOrder) {
        Bone& bone = _bones[index];
        const Affine local = Affine::From(bone.local.position, bone.local.rotation, bone.local.scale);
        const auto parent = _data->bones[index].parent;
        bone.world = parent ? _bones[*parent].world * local : local;
    }
}

} // namespace Engine
