#pragma once

#include "engine/core/Json.h"
#include "tools/packer/storyboard/Track.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <string>
#include <utility>

namespace Packer {

/// The skeleton of one level while it is being made: what it adds to the hero's, and its one animation.
class Rig {
public:
    struct Bone {
        std::string parent; ///< Empty for a bone that stays as the hero's file has it.
        glm::vec2 position{0};
        Track<glm::vec2> translate{glm::vec2(0)};
        Track<float> rotate{0};
        Track<glm::vec2> scale{glm::vec2(1)};
        Track<std::string> idle; ///< The name of a motion that repeats by itself.
    };

    struct Slot {
        std::string bone; ///< Empty for a slot of the hero's.
        int order = 0;
        std::map<std::string, glm::vec2> pictures; ///< With their sizes.
        Track<std::string> attachment;
        Track<glm::vec4> color{glm::vec4(1)};
    };

    /// Every idle motion fits a whole number of times into this many seconds.
    static constexpr float IdlePeriod = 0.6F;
    static bool IsIdleMotion(const std::string& name);

    Bone& AddBone(const std::string& name, std::string parent, glm::vec2 position = {});
    Bone& BoneNamed(const std::string& name) { return _bones[name]; }
    Slot& SlotNamed(const std::string& name) { return _slots[name]; }
    const Bone* FindBone(const std::string& name) const;
    const Slot* FindSlot(const std::string& name) const;
    const std::map<std::string, Slot>& Slots() const { return _slots; }
    void AddEvent(float time, std::string name) { _events.emplace(time, std::move(name)); }

    /// When the last fade or tint that has been keyed so far is over.
    float EndOfFades() const;

    /// At the later time, cuts everything back to how it was at the earlier one. With both equal, stops all motion.
    void Rewind(float earlier, float later);

    Engine::Json ToSkeleton(const std::string& base, float duration) const;

private:
    std::map<std::string, Bone> _bones;
    std::map<std::string, Slot> _slots;
    std::multimap<float, std::string> _events;
};

} // namespace Packer
