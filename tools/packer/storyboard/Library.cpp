/*
 * Gathers what the storyboards have in common from the content files. The constructor reads the
 * hero's file for his slots, bones, faces and the pictures he may wear, measuring the drawn part
 * of each, then passes the blocks of the ".moves" files to Define. A production also calls Define,
 * on its own copy, to add a storyboard's definitions. Moves are stored as unread blocks, whereas
 * poses are worked out into bone angles at once. The content is held by reference and must outlive
 * the library and its copies.
 */
#include "tools/packer/storyboard/Library.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <set>

namespace Packer {

namespace {

std::vector<float> TakeNumbers(Words& words, std::string_view name, std::size_t count) {
    std::vector<float> numbers;
    // A missing option gives zeros, and a short list is filled up with them: "nearArm=30" yields
    // 30 and 0. A third number there fails, as the size is checked before adding.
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
    // The torso must be set by now, as the hands undo its turn too: lean=10 and nearArm=30,20 give
    // the near hand -(-10 + 30 + 20) = -40.
    for (const std::string side : {"near", "far"}) {
        const std::vector<float> arm = TakeNumbers(words, side + "Arm", 2);
        const std::vector<float> leg = TakeNumbers(words, side + "Leg", 2);
        angles[side + "Arm"] = arm[0];
        angles[side + "Forearm"] = arm[1];
        angles[side + "Thigh"] = leg[0];
        angles[side + "Shin"] = leg[1];
        // Whatever the hand holds stays upright, and the foot stays nearly level.
        angles[side + "Hand"] = -(angles["torso"] + arm[0] + arm[1]);
        // With nearLeg=40,-20 the foot turns by -0.6 * 20 = -12, which leaves 8 of the leg's 20
        // degrees.
        angles[side + "Foot"] = -0.6F * (leg[0] + leg[1]);
    }
    // Without this, a misspelt option would silently count as zero.
    words.RejectRest();
    return pose;
}

glm::vec2 PairIn(const Engine::Json& object, const char* key, glm::vec2 fallback) {
    const auto found = object.find(key);
    return found == object.end() ? fallback : glm::vec2(found->at(0).get<float>(), found->at(1).get<float>());
}

/// Where the picture, stretched to that size, is drawn on: an SVG's margins are often wide.
void FindInk(Wearable& worn, const std::string& picture, glm::vec2 size, const Engine::FileSet& content) {
    constexpr int Side = 64;
    // Fainter than this, the edge of a stroke is not worth keeping on the screen.
    constexpr std::uint32_t Faint = 32;
    // This stands if the picture is not in the content or has no ink: the whole rectangle then
    // counts as drawn on, with its middle at 0.
    worn.inkSize = size;
    const auto svg = content.find(picture);
    if (svg == content.end()) {
        return;
    }
    const Engine::Bitmap bitmap = Engine::Picture::FromSvg(picture, svg->second).Rasterise({Side, Side});
    // The bounds start inside out, so the first inked pixel sets both, and a high of -1 afterwards
    // means that there was none.
    glm::ivec2 low(bitmap.Width(), bitmap.Height());
    glm::ivec2 high(-1);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Row(y)[x] >> 24 > Faint) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x + 1, y + 1));
            }
        }
    }
    if (high.x < 0) {
        return;
    }
    // Ink on columns 16 to 47 and rows 0 to 31 of 64 spans 0.25 to 0.75 across and 0 to 0.5 down.
    // At a size of 2 by 2 its middle is (0, 0.5) and its size (1, 1).
    const glm::vec2 pixels(bitmap.Width(), bitmap.Height());
    const glm::vec2 from = glm::vec2(low) / pixels;
    const glm::vec2 to = glm::vec2(high) / pixels;
    // Rows run downwards, and y upwards.
    worn.inkMiddle = glm::vec2((from.x + to.x) / 2 - 0.5F, 0.5F - (from.y + to.y) / 2) * size;
    worn.inkSize = (to - from) * size;
}

/// What the skins other than the default one change, in every skin that has it.
std::vector<Wearable> WearablesOf(const Engine::Json& hero, const Engine::FileSet& content) {
    const Engine::Json& skins = hero.at("skins");
    // The slots that some skin besides the default one dresses. They must be known in full before
    // the second pass, which takes them from the default skin as well.
    std::set<std::string> dressed;
    for (const auto& skin : skins.items()) {
        for (const auto& slot : skin.value().items()) {
            if (skin.key() != "default") {
                dressed.insert(slot.key());
            }
        }
    }
    std::vector<Wearable> wearables;
    for (const auto& skin : skins) {
        for (const auto& slot : skin.items()) {
            if (!dressed.contains(slot.key())) {
                continue;
            }
            for (const Engine::Json& attachment : slot.value()) {
                // This reference holds only until the next emplace_back, which may move the
                // elements.
                Wearable& worn =
                    wearables.emplace_back(Wearable{.bone = hero.at("slots").at(slot.key()).at("bone"),
                                                    .position = PairIn(attachment, "position", glm::vec2(0)),
                                                    .rotation = attachment.value("rotation", 0.0F),
                                                    .scale = PairIn(attachment, "scale", glm::vec2(1))});
                FindInk(worn, attachment.at("picture"), PairIn(attachment, "size", glm::vec2(0)), content);
            }
        }
    }
    return wearables;
}

} // namespace

Library::Library(const Engine::FileSet& allContent) : content(allContent) {
    const Engine::Json hero = Engine::ParseJson(content.at(HeroFile), HeroFile);
    for (const auto& slot : hero.at("slots").items()) {
        heroSlots.push_back(slot.key());
    }
    // The copy that value() returns needs a name: items() merely refers to it, and a temporary
    // could be gone before the loop starts.
    const Engine::Json bones = hero.value("bones", Engine::Json::object());
    for (const auto& [name, bone] : bones.items()) {
        heroBones[name] = {.parent = bone.value("parent", ""),
                           .position = PairIn(bone, "position", glm::vec2(0)),
                           .rotation = bone.value("rotation", 0.0F),
                           .scale = PairIn(bone, "scale", glm::vec2(1))};
    }
    wearables = WearablesOf(hero, content);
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
    // A move and a pose may share a name, as each kind has its own map. emplace keeps the earlier
    // entry and reports the clash, so a storyboard cannot replace a shared move.
    if (!(kind == "move" ? moves.emplace(name, definition).second : poses.emplace(name, ReadPose(definition)).second)) {
        definition.Fail("there already is a " + kind + " '" + name + "'");
    }
}

} // namespace Packer
