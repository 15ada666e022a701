/*
 * Checks where rectangles and layout groups place their objects, with expected edges in pixels in
 * the order left, top, right, bottom. Each scene is built from JSON in canvas units, and the
 * canvas scale turns these into pixels. Positions count upwards, while pixels count down from the
 * top.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = Testing::UiTest;
using testing::ElementsAre;

TEST_F(LayoutTest, RectanglesFollowTheirAnchorsOnScreensOfAnyShape) {
    Build(R"([{"name": "Corner", "position": [-100, -100],
               "components": {"RectTransform": {"anchor": "top-right", "size": 120}}},
              {"name": "Strip", "components": {"RectTransform":
                  {"anchor": "bottom", "pivot": "bottom", "stretch": "x", "size": [-80, 200]}}},
              {"name": "Inset", "components": {"RectTransform": {"margins": [20, 40, 60, 80]}}}])");
    // At half a pixel per unit, the centre of "Corner" lies 50 pixels in from the top right
    // corner, at (490, 50), and its 60 pixels reach from 460 to 520. "Strip" is 80 units narrower
    // than its parent, which leaves 20 pixels on each side.
    EXPECT_THAT(Edges("Corner"), ElementsAre(460, 20, 520, 80));
    EXPECT_THAT(Edges("Strip"), ElementsAre(20, 860, 520, 960));
    EXPECT_THAT(Edges("Inset"), ElementsAre(10, 20, 510, 920));

    Screen::SetSize({540, 1200});
    EXPECT_THAT(Edges("Strip"), ElementsAre(20, 1100, 520, 1200));
    Screen::SetSize({2000, 960});
    // The canvas is at most 960 * 3 / 4 = 720 pixels wide here and starts at (2000 - 720) / 2 =
    // 640; the left margin adds 10.
    EXPECT_THAT(Edges("Inset"), ElementsAre(650, 20, 1330, 920)) << "3:4, between bars";

    Screen::SetSize({540, 960});
    // The smaller ratio sets the scale: 540 / 1080 is 0.5 but 960 / 3840 is 0.25, so a left offset
    // of 20 units becomes 5 pixels.
    Object("Inset").GetInParents<Canvas>()->SetReferenceResolution({1080, 3840});
    Get<RectTransform>("Inset").SetOffsetMin({20, 400});
    EXPECT_THAT(Edges("Inset"), ElementsAre(5, 10, 525, 860));
}

TEST_F(LayoutTest, LinesUpTheActiveChildrenThatDoNotIgnoreIt) {
    struct Case {
        std::string_view layout;
        std::vector<float> first, last;
    };
    // In the row the widths 50, 100 and 100 with two gaps of 10 make 270 pixels, so it starts at
    // (540 - 270) / 2 = 135. In the grid "Last" is the third child that counts and opens the
    // second row. The inactive and the ignoring child are 900 units large, so either would shift
    // the result if it took a place.
    const Case cases[] = {
        {R"({"kind": "row", "spacing": 20})", {135, 455, 185, 505}, {305, 430, 405, 530}},
        {R"({"align": "top-left", "padding": 40})", {20, 20, 70, 70}, {20, 120, 120, 220}},
        {R"({"kind": "grid", "columns": 2, "align": "bottom"})", {195, 810, 245, 860}, {170, 860, 270, 960}},
    };
    for (const auto& [layout, first, last] : cases) {
        Build(ReplaceAll(R"([{"name": "Group", "components": {"Layout": LAYOUT}, "children": [
            {"name": "First", "components": {"RectTransform": {"size": 100}}},
            {"active": false, "components": {"RectTransform": {"size": 900}}},
            {"name": "Free", "position": [10, -10], "components": {"RectTransform": {"size": 900, "ignoreLayout": true}}},
            {"components": {"RectTransform": {"size": [200, 100]}}},
            {"name": "Last", "components": {"RectTransform": {"size": 200, "pivot": "left"}}}]}])",
                         "LAYOUT", layout));
        EXPECT_EQ(Edges("First"), first) << layout;
        EXPECT_EQ(Edges("Last"), last) << layout;
        EXPECT_EQ(Object("Free").Local().position, glm::vec2(10, -10)) << layout;
        Object("Group").Destroy();
    }
}

} // namespace
} // namespace Engine
