#include "tools/packer/storyboard/Library.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

#include <nlohmann/json.hpp>

namespace Packer {

namespace {

std::vector<float> TakeNumbers(Words& words, std::string_view name, std::size_t count) {
    std::vector<float> numbers;
    const std::string list = words.TakeOption(name).value_or("0");
    for (const std::string_view piece : Engine::Split(list, ',')) {
        const auto number = Engine::ParseNumber<float>(piece);
        if (!number || numbers.size() == count) {
            words.Source().Fail("'" + list + "' does not suit '" + std::string(name) + "'");
        }
        numbers.push_back(*number);
    }
    numbers.resize(count);
    return numbers;
}

Pose ReadPose(const Line& line) {
    Words words(line, 2);
    Pose pose{.drop = TakeNumbers(words, "drop", 1)[0]};
    auto& angles = pose.angles;
    angles["torso"] = -TakeNumbers(words, "lean", 1)[0];
    angles["head"] = TakeNumbers(words, "head", 1)[0];
    for (const std::string side : {"near", "far"}) {
        const std::vector<float> arm = TakeNumbers(words, side + "Arm", 2);
        const std::vector<float> leg = TakeNumbers(words, side + "Leg", 2);
        angles[side + "Arm"] = arm[0];
        angles[side + "Forearm"] = arm[1];
        angles[side + "Thigh"] = leg[0];
        angles[side + "Shin"] = leg[1];
        // Whatever the hand holds stays upright, and the foot stays nearly level.
        angles[side + "Hand"] = -(angles["torso"] + arm[0] + arm[1]);
        angles[side + "Foot"] = -0.6F * (leg[0] + leg[1]);
    }
    words.RejectRest();
    return pose;
}

} // namespace

Library::Library(const Engine::FileSet& allContent) : content(allContent) {
    const Engine::Json hero = Engine::ParseJson(content.at(HeroFile), HeroFile);
    for (const auto& slot : hero.at("slots").items()) {
        heroSlots.push_back(slot.key());
    }
    for (const auto& face : hero.at("skins").at("default").at("face").items()) {
        faces.push_back(face.key());
    }
    for (const auto& [path, text] : content) {
        if (path.ends_with(".moves")) {
            for (const Block& definition : ParseBlocks(text, path)) {
                Define(definition);
            }
        }
    }
}

void Library::Define(const Block& definition) {
    const std::string& kind = definition.words[0];
    if ((kind != "move" && kind != "pose") || definition.words.size() < 2) {
        definition.Fail("expected 'move NAME' or 'pose NAME'");
    }
    const std::string& name = definition.words[1];
    if (!(kind == "move" ? moves.emplace(name, definition).second : poses.emplace(name, ReadPose(definition)).second)) {
        definition.Fail("there already is a " + kind + " '" + name + "'");
    }
}

} // namespace Packer
