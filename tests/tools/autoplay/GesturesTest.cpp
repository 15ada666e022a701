/*
 * Builds a small scene and checks which obstacle is reported for each object, or none where a
 * finger can press it.
 */
#include "tools/autoplay/Gestures.h"

#include "tests/engine/ui/UiTest.h"

namespace Autoplay {
namespace {

using GesturesTest = Testing::UiTest;

TEST_F(GesturesTest, SaysWhatKeepsAFingerFromAButton) {
    // Label has no Button itself and is pressed through its parent. Away lies 900 units to the
    // side. Under and Lid share one position and size, and Lid comes later in the list, so it
    // covers Under.
    Build(R"([{"name": "Free", "components": {"RectTransform": {"size": 100}, "Button": {}},
               "children": [{"name": "Label"}]},
              {"name": "Away", "position": [900, 0], "components": {"RectTransform": {"size": 100}, "Button": {}}},
              {"name": "Locked", "position": [0, 200],
               "components": {"RectTransform": {"size": 100}, "Button": {"interactable": false}}},
              {"name": "Under", "position": [0, 400], "components": {"RectTransform": {"size": 100}, "Button": {}}},
              {"name": "Lid", "position": [0, 400], "components": {"RectTransform": {"size": 100}, "Panel": {}}}])");
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"Free", std::nullopt},
        {"Label", std::nullopt},
        {"Away", "is out of sight"},
        {"Locked", "takes no input"},
        {"Under", "is covered by Object/Lid"},
    };
    // The answer for a covered button names the path of what lies over it, so it shows where to
    // look.
    for (const auto& [name, obstacle] : cases) {
        EXPECT_EQ(Obstacle(Object(name)), obstacle) << name;
    }
}

} // namespace
} // namespace Autoplay
