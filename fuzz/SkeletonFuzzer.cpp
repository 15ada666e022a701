// Any input is either refused with a DataError or a skeleton whose animations play to their end with every event.

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonFile.h"
#include "engine/bundles/AssetBundle.h"

#include <cstdint>
#include <cstdlib>

using namespace Engine;

namespace {

// Plays one animation on track 0 and counts what it raises, its events and its completion alike,
// in one sum.
void Play(const std::shared_ptr<const SkeletonData>& data, const Animation& animation) {
    Skeleton skeleton(data);
    AnimationState state(data);
    Owner listener;
    std::size_t cues = 0;
    state.EventFired.Add(&listener, [&](const auto&...) { ++cues; });
    state.Completed.Add(&listener, [&](const auto&) { ++cues; });
    state.SetAnimation(0, animation.name, false);
    for (int frame = 0; frame < 8; ++frame) {
        // Eight steps must pass the end: an animation of 0.7 seconds moves 0.101 a frame and
        // reaches 0.808. One of no length still moves on by 0.001 a frame.
        state.Update(animation.duration / 7 + 0.001f);
        state.Apply(skeleton);
        for (const std::size_t slot : data->drawOrder) {
            skeleton.ShownAttachment(slot);
        }
    }
    // The extra one is the completion, so an animation with three events must give four cues. A
    // lost or doubled event aborts, which the fuzzer reports as a crash.
    if (cues != animation.events.size() + 1) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AssetBundle mounted("fuzz", {{"input.json", std::string(data, data + size)},
                                       {"base.json", R"({"bones": {"root": {}}, "slots": {"s": {"bone": "root"}}})"},
                                       {"a.svg", R"(<svg width="1" height="1"/>)"}});
    try {
        // Only a DataError counts as a refusal; an exception of another type leaves the function
        // and ends the run.
        const auto skeleton = std::make_shared<const SkeletonData>(ReadSkeletonFile({.file = "input.json"}));
        for (const Animation& animation : skeleton->animations) {
            Play(skeleton, animation);
        }
    } catch (const DataError&) {
        return 0;
    }
    return 0;
}
