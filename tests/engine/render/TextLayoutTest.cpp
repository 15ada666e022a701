/*
 * Checks how text is broken into runs, aligned, shrunk and measured. LayOutText turns a text and a
 * box into runs, each with its own size, centre and width, and may shrink them to fit; MeasureText
 * gives the extent at the size asked for. The last test compares the measure with the bitmap that
 * Fonts really draws, since a layout is only as good as the widths it relies on.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Fonts.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TextBox Box(float width, float height) {
    return {.area = {{0, 0}, {width, height}}, .size = 40};
}

TEST(TextLayout, BreaksAtLineFeedsBlanksAndSizeTags) {
    // A blank line gives no run, nor does an empty text. A size tag starts a new run on the same
    // line, and the blank where two runs part is dropped. A tag without a number or without its
    // end stays as plain text.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"", {}},
        {"one\r\n\ntwo", {"one", "two"}},
        {"Save the hero by tapping", {"Save the hero", "by tapping"}},
        {"Спаси героя одним касанием", {"Спаси героя", "одним", "касанием"}},
        {"x<size=80>4</size> more", {"x", "4", "more"}},
        {"<size=>a", {"<size=>a"}},
        {"<size=80", {"<size=80"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> lines;
        for (const TextRun& run : LayOutText(text, Box(320, 1000))) {
            lines.push_back(run.text);
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(TextLayout, AlignsAndKeepsTwoSizesSideBySide) {
    TextBox box = Box(500, 500);
    // Right and bottom. The unclosed tag holds to the end of the text.
    box.alignment = {1, 1};
    const std::vector<TextRun> runs = LayOutText("x<size=80>4", box);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[1].size, 80);
    EXPECT_FLOAT_EQ(runs[0].centre.x + runs[0].width / 2, runs[1].centre.x - runs[1].width / 2);
    EXPECT_FLOAT_EQ(runs[1].centre.x + runs[1].width / 2, 500);
    // A line is 1.25 times as high as its size, here 100, so it spans 400 to 500 and its middle is
    // at 450.
    EXPECT_FLOAT_EQ(runs[1].centre.y, 450);
}

TEST(TextLayout, ShrinksUntilEverythingFits) {
    // The single word has no blank to break at and must shrink to the width of 200; the sentence
    // can break, but at size 40 only one line of 50 fits the height of 80.
    for (const std::string_view text : {"Достопримечательность", "a long sentence that needs several lines"}) {
        for (const TextRun& run : LayOutText(text, Box(200, 80))) {
            const Rect ink = Rect::Around(run.centre, {run.width, run.size});
            // An intersection equal to the run itself means that the run lies wholly inside the
            // box.
            EXPECT_EQ(ink.Intersection(Box(200, 80).area), ink) << run.text;
            EXPECT_GT(run.size, 12) << run.text;
        }
    }
}

TEST(TextLayout, MeasuresTheLinesAtTheTextsOwnSize) {
    // Too tall for the box, so the layout shrinks it; the measure does not.
    const glm::vec2 broken = MeasureText("Спаси героя одним касанием", Box(320, 80));
    // Three lines, as in the test of the breaks, each 1.25 * 40 = 50 high.
    EXPECT_FLOAT_EQ(broken.y, 3 * 50);
    EXPECT_LE(broken.x, 320);
    TextBox unbroken = Box(320, 80);
    unbroken.wrap = false;
    EXPECT_FLOAT_EQ(MeasureText("Спаси героя одним касанием", unbroken).y, 50);
    EXPECT_GT(MeasureText("Спаси героя одним касанием", unbroken).x, 320);
}

// Glyphs that would touch are set further apart, and a box must hold the wider line that they make.
TEST(TextLayout, MeasuresALineAsWideAsItIsDrawn) {
    for (const std::string text : {"МЕДВЕДЬ! Все домой!", "Ищу тебя. Ку-ку?", "Why? Stay!", "plain"}) {
        for (const float weight : {0.0f, 0.026f}) {
            const Engine::TextStyle style{.size = 96, .weight = weight};
            // The outline adds its rounded thickness on both sides: 96 * 0.026 = 2.496 becomes 2,
            // so 4 pixels in all, and none at weight 0.
            const float bands = 2 * std::round(96 * weight);
            // The bitmap has a pixel to spare on either side.
            EXPECT_NEAR(Fonts::RasteriseText(text, style).Width(), Fonts::Measure(text, weight) * 96 + bands + 2, 2)
                << text << " " << weight;
        }
    }
}

} // namespace
} // namespace Engine
