/*
 * Drags, flings and taps a list of 1000 rows that keeps objects just for the rows in view. The
 * fixture is itself the source of the list, and each row writes its index into the record when it
 * is activated, so a tap tells which row lies under a pixel. Positions are in canvas units, two to
 * a pixel, so a row is 50 pixels high.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

/// A list that is 1000 units high, from pixel 230 to 730, of buttons that are 100 units high.
class ScrollTest : public Testing::UiTest, public ListSource, public Owner {
protected:
    ScrollTest() {
        Pack("Row.json", R"({"components": {"Button": {}}})");
        Build(R"([{"name": "List",
                   "components": {"RectTransform": {"size": 1000}, "RecyclingList": {"content": "Rows", "cell": "Row"}},
                   "children": [{"name": "Rows", "components": {"RectTransform": {}}}]}])");
        List().SetSource(this);
    }

    int CellCount() const override { return _count; }
    float CellSize(int) const override { return 100; }
    void FillCell(GameObject& cell, int index) override {
        ASSERT_TRUE(cell.IsActive());
        // A cell is reused for other rows, so its action has to be replaced at each fill;
        // otherwise a tap would report the row it held before.
        cell.Get<Button>()->SetAction(&_owner, [this, index] { _record.push_back(fmt::to_string(index)); });
    }

    static RecyclingList& List() { return Get<RecyclingList>("List"); }

    /// Moves up from the middle by this many pixels a frame, for ten frames, and keeps the pointer down.
    glm::vec2 Swipe(float speed) {
        glm::vec2 pixel{270, 500};
        Input::PressPointer(pixel);
        for (int frame = 0; frame < 10; ++frame) {
            Input::MovePointer(pixel -= glm::vec2(0, speed));
            Step();
        }
        return pixel;
    }

    int _count = 1000;
};

TEST_F(ScrollTest, APressActsOnReleaseAndNotAfterADrag) {
    Input::PressPointer({270, 300});
    EXPECT_EQ(TakeRecord(), Strings{});
    // Pixel 300 lies 70 below the top of the list, in row 1. A movement of a few pixels still
    // counts as a tap.
    Input::ReleasePointer({273, 302});
    EXPECT_EQ(TakeRecord(), Strings{"1"});

    const glm::vec2 end = Swipe(20);
    RunFor(1s);
    Input::ReleasePointer(end);
    RunFor(1s);
    EXPECT_EQ(TakeRecord(), Strings{});
    // Ten frames of 20 pixels are 200 pixels, or 400 units. The second of rest before the release
    // leaves no speed for a fling.
    EXPECT_FLOAT_EQ(List().Position(), 400) << "it follows the pointer, and stays where that rested";
}

TEST_F(ScrollTest, AFlingGlidesOnUntilATouchThatOnlyStopsIt) {
    Input::ReleasePointer(Swipe(20));
    RunFor(300ms);
    // The drag alone accounts for 400, so the rest was covered after the release.
    EXPECT_GT(List().Position(), 700);
    TapAt({270, 500});
    const float stopped = List().Position();
    RunFor(1s);
    EXPECT_EQ(List().Position(), stopped);
    EXPECT_EQ(TakeRecord(), Strings{});
}

TEST_F(ScrollTest, SpringsBackFromBothEnds) {
    Input::ReleasePointer(Swipe(-20));
    EXPECT_LT(List().Position(), 0);
    RunFor(2s);
    EXPECT_EQ(List().Position(), 0);

    List().JumpTo(985);
    Input::ReleasePointer(Swipe(20));
    RunFor(3s);
    // The content is 1000 * 100 units high and the view shows 1000 of them, which leaves 99,000 as
    // the last position.
    EXPECT_EQ(List().Position(), 99'000);
}

TEST_F(ScrollTest, ShowsTheRightCellsWithAHandfulOfObjects) {
    // Each pair is an index to jump to and the row then on top. Indices out of range are clamped;
    // the last top row is 990, because ten rows fill the view.
    const std::pair<int, std::string> jumps[] = {{500, "500"}, {-3, "0"}, {5000, "990"}};
    for (const auto& [index, top] : jumps) {
        List().JumpTo(index);
        TapAt({270, 240});
        EXPECT_EQ(TakeRecord(), Strings{top});
    }
    Input::TurnWheel({270, 500}, 1);
    Step();
    TapAt({270, 240});
    // Pixel 220 lies above the top edge of the list at 230, so this tap adds nothing to the
    // record.
    TapAt({270, 220});
    EXPECT_EQ(TakeRecord(), Strings{"988"}) << "what is clipped takes no input";
    // Ten rows fit, and an eleventh is needed when the first and the last are both partly cut off.
    EXPECT_LE(Object("Rows").Children().size(), 11);
}

TEST_F(ScrollTest, FollowsASourceThatShrinksAndGrows) {
    List().JumpTo(500);
    for (const int count : {2, 0, 5}) {
        _count = count;
        List().Reload();
        Step();
        // Even 5 rows are only 500 units high and fit the view of 1000, so the old position far
        // down has to fall back to 0.
        EXPECT_EQ(List().Position(), 0);
        EXPECT_EQ(Object("Rows").GetAllInChildren<Button>().size(), count);
    }
}

} // namespace
} // namespace Engine
