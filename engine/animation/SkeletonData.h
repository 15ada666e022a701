#pragma once

#include "engine/animation/Motion.h"
#include "engine/animation/Playhead.h"
#include "engine/animation/Skin.h"
#include "engine/animation/Timeline.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;
    Transform setup; ///< Relative to the parent.
};

/// A place on a bone that shows one attachment at a time.
struct SlotData {
    std::string name;
    std::size_t bone = 0;
    std::string attachment; ///< Shown in the set-up pose; empty for none.
    Color color;
    int order = 0; ///< Higher is drawn in front.
};

struct BoneTimelines {
    std::size_t bone = 0;
    Motion motion;
};

/// What an animation puts in place of one slot's set-up values.
struct SlotTimelines {
    std::size_t slot = 0;
    Timeline<Color> color;
    Timeline<float> alpha;
    Timeline<std::string> attachment;
};

struct Animation {
    std::string name;
    float duration = 0; ///< Seconds.
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<AnimationEvent> events; ///< The event timeline, in time order.
};

/// What a skeleton file holds; docs/skeletons.md describes the format.
struct SkeletonData {
    static constexpr std::string_view DefaultSkinName = "default";

    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    std::vector<Animation> animations; ///< In file order.

    std::vector<std::size_t> poseOrder; ///< The bones, each after its parent.
    std::vector<std::size_t> drawOrder; ///< The slots, from back to front.

    std::optional<std::size_t> FindBone(std::string_view name) const;
    std::optional<std::size_t> FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

} // namespace Engine
