/*
 * Gathers keyed tracks for a level's bones and slots by name, and turns them into the JSON of a
 * skeleton with a single animation called story. Callers first add bones, slots and events and
 * change their tracks, and may rewind to an earlier moment; ToSkeleton comes last, since it needs
 * the final duration. Idle motions stay names in a track until then, and become real keys in a
 * copy of the bone. A track that still holds just its set-up value is not written.
 */
#include "tools/packer/storyboard/Rig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Packer {

using Engine::Json;

namespace {

/// Swings to either side of the resting pose.
struct IdleMotion {
    // Has to be even, so that the swings to each side fall on the same moments in every period.
    int swingsPerPeriod = 2;
    glm::vec2 shift{0};
    float degrees = 0;
    glm::vec2 stretch{0};
};

const std::map<std::string, IdleMotion> IdleMotions = {
    {"", {}},
    {"bob", {.shift = {0, 0.06}}},
    {"breathe", {.stretch = {-0.008, 0.014}}},
    {"drift", {.shift = {0.02, 0}}},
    {"flicker", {.swingsPerPeriod = 4, .degrees = 2, .stretch = {-0.04, 0.07}}},
    {"pulse", {.stretch = {0.05, 0.05}}},
    {"sway", {.degrees = 4}},
    {"tremble", {.swingsPerPeriod = 8, .shift = {0.025, 0}}},
};

// Works on a copy, so the rig keeps the plain names. Change drops what a track holds after its
// start, so a bone with an idle motion loses other moves keyed on its translate, rotate and scale
// tracks.
Rig::Bone WithIdleMotionKeyed(Rig::Bone bone, float duration) {
    const auto& spells = bone.idle.Keys();
    for (std::size_t i = 0; i < spells.size(); ++i) {
        const IdleMotion& motion = IdleMotions.at(spells[i].value);
        const float swing = Rig::IdlePeriod / static_cast<float>(motion.swingsPerPeriod);
        const float start = spells[i].time;
        // An empty name gets one pass, which brings the bone back to rest: stopped at 1.0 with
        // swings of 0.3, count is 3 and the span runs from 1.0 to 1.2. The last named spell runs
        // to the duration, and its final swing may end beyond it.
        const float end = spells[i].value.empty() ? start : i + 1 < spells.size() ? spells[i + 1].time : duration;
        // Swings are counted from the animation's start, so a jump by whole periods does not show.
        for (int count = static_cast<int>(start / swing); static_cast<float>(count) * swing <= end; ++count) {
            const float from = std::max(start, static_cast<float>(count) * swing);
            const Span span{from, static_cast<float>(count + 1) * swing - from, "inOutSine"};
            const float side = count % 2 == 0 ? 1 : -1;
            bone.translate.Change(span, motion.shift * side);
            bone.rotate.Change(span, motion.degrees * side);
            bone.scale.Change(span, 1.0F + motion.stretch * side);
        }
    }
    return bone;
}

Json ToJson(float number) {
    // Rounds to thousandths in double, so that 0.1F is written as 0.1 and not as 0.10000000149.
    return std::round(double{number} * 1000) / 1000;
}

Json ToJson(glm::vec2 pair) {
    return {ToJson(pair.x), ToJson(pair.y)};
}

Json ToJson(glm::vec4 color) {
    // Clamped so that a channel fits two hex digits; an opacity of 0.5 gives 127.5, which rounds
    // to 128 and is written as 80.
    const auto byte = [](float share) { return std::lround(std::clamp(share, 0.0F, 1.0F) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Json ToJson(const std::string& name) {
    return name;
}

/// Leaves out a track that never leaves the set-up value.
template <class T>
void Write(Json& timelines, const std::string& owner, const char* kind, const Track<T>& track, const T& setUp) {
    if (track.Keys().size() == 1 && track.Keys().front().value == setUp) {
        return;
    }
    Json& keys = timelines[owner][kind];
    for (const auto& key : track.Keys()) {
        keys.push_back(Json::array({ToJson(key.time), ToJson(key.value)}));
        // Names switch instead of blending, so they carry no ease; linear is left out too.
        if (!std::is_same_v<T, std::string> && key.ease != "linear") {
            keys.back().push_back(key.ease);
        }
    }
}

} // namespace

bool Rig::IsIdleMotion(const std::string& name) {
    return IdleMotions.contains(name);
}

// Replaces a bone of the same name together with its tracks. The reference stays good while others
// are added, as map entries do not move.
Rig::Bone& Rig::AddBone(const std::string& name, std::string parent, glm::vec2 position) {
    return _bones[name] = {.parent = std::move(parent), .position = position};
}

const Rig::Bone* Rig::FindBone(const std::string& name) const {
    const auto found = _bones.find(name);
    return found == _bones.end() ? nullptr : &found->second;
}

const Rig::Slot* Rig::FindSlot(const std::string& name) const {
    const auto found = _slots.find(name);
    return found == _slots.end() ? nullptr : &found->second;
}

float Rig::EndOfFades() const {
    float end = 0;
    for (const auto& [name, slot] : _slots) {
        end = std::max(end, slot.color.Keys().back().time);
    }
    return end;
}

// Cuts the tracks alone; events stay at their times and are not repeated.
void Rig::Rewind(float earlier, float later) {
    for (auto& [name, bone] : _bones) {
        bone.translate.Rewind(earlier, later);
        bone.rotate.Rewind(earlier, later);
        bone.scale.Rewind(earlier, later);
        bone.idle.Rewind(earlier, later);
    }
    for (auto& [name, slot] : _slots) {
        slot.attachment.Rewind(earlier, later);
        slot.color.Rewind(earlier, later);
    }
}

Json Rig::ToSkeleton(const std::string& base, float duration) const {
    Json bones = Json::object(), slots = Json::object(), skin = Json::object();
    Json boneTimelines = Json::object(), slotTimelines = Json::object(), events = Json::array();

    for (const auto& [name, bone] : _bones) {
        // One without a parent is the hero's own, which gets timelines but no definition here.
        if (!bone.parent.empty()) {
            bones[name] = {{"parent", bone.parent}, {"position", ToJson(bone.position)}};
        }
        const Bone keyed = bone.idle.Keys().size() > 1 ? WithIdleMotionKeyed(bone, duration) : bone;
        Write(boneTimelines, name, "translate", keyed.translate, {0, 0});
        Write(boneTimelines, name, "rotate", keyed.rotate, 0.0F);
        Write(boneTimelines, name, "scale", keyed.scale, {1, 1});
    }
    for (const auto& [name, slot] : _slots) {
        if (!slot.bone.empty()) {
            slots[name] = {{"bone", slot.bone}, {"order", slot.order}};
        }
        for (const auto& [picture, size] : slot.pictures) {
            skin[name][picture] = {{"picture", picture}, {"size", ToJson(size)}};
        }
        Write(slotTimelines, name, "attachment", slot.attachment, {});
        Write(slotTimelines, name, "color", slot.color, glm::vec4(1));
    }
    // The multimap gives them by time, and those at one time in the order they were added.
    for (const auto& [time, name] : _events) {
        events.push_back({ToJson(time), name});
    }

    Json story = {
        {"duration", ToJson(duration)}, {"bones", boneTimelines}, {"slots", slotTimelines}, {"events", events}};
    return {{"base", base},
            {"bones", bones},
            {"slots", slots},
            {"skins", {{"default", skin}}},
            {"animations", {{"story", std::move(story)}}}};
}

} // namespace Packer
