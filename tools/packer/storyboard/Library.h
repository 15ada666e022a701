#pragma once

#include "engine/bundles/BundleArchive.h"
#include "tools/packer/storyboard/Line.h"

#include <glm/vec2.hpp>

#include <map>
#include <string>
#include <vector>

namespace Packer {

/// How the hero holds himself. Angles are degrees, and positive ones swing a limb forward.
struct Pose {
    std::map<std::string, float> angles; ///< By bone.
    float drop = 0;                      ///< How far the hip sinks.
};

/// A bone of the hero's file, as it stands on its parent.
struct HeroBone {
    std::string parent; ///< Empty for the root.
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
};

/// A picture that the hero may wear, from whichever skin the player has on, as it is placed on its bone.
struct Wearable {
    std::string bone;
    glm::vec2 position{0};
    float rotation = 0;
    glm::vec2 scale{1};
    glm::vec2 inkMiddle{0}; ///< Of the part that is drawn on, from the picture's middle.
    glm::vec2 inkSize{0};
};

/// What all storyboards share: the moves and poses of every "*.moves" file, the hero's parts, and the pictures.
struct Library {
    static constexpr const char* HeroFile = "hero/hero.json";

    explicit Library(const Engine::FileSet& allContent);

    /// Takes in a "move" or a "pose" block.
    void Define(const Block& definition);

    const Engine::FileSet& content;
    std::map<std::string, Block> moves;
    std::map<std::string, Pose> poses;
    std::vector<std::string> heroSlots;
    std::map<std::string, HeroBone, std::less<>> heroBones;
    /// Every attachment of the slots that some skin besides the default one dresses.
    std::vector<Wearable> wearables;
    std::vector<std::string> faces;
};

} // namespace Packer
