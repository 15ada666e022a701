#pragma once

#include "engine/bundles/BundleArchive.h"
#include "tools/packer/storyboard/Line.h"

#include <map>
#include <string>
#include <vector>

namespace Packer {

/// How the hero holds himself. Angles are degrees, and positive ones swing a limb forward.
struct Pose {
    std::map<std::string, float> angles; ///< By bone.
    float drop = 0;                      ///< How far the hip sinks.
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
    std::vector<std::string> faces;
};

} // namespace Packer
