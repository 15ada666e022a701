/*
 * Checks how a flat list of named animation events becomes the segments of a level's story, one
 * for each decision point, and how numbers are picked out of event names. Neither needs a running
 * game. Read builds the events from a line of names, so a name's place in the line is its time.
 */
#include "game/level/story/LevelTimeline.h"

#include "engine/core/Strings.h"
#include "game/level/story/NumExtractor.h"

#include <gmock/gmock.h>

#include <limits>

namespace Tamberlo::Game {
namespace {

using testing::ElementsAre;

/// The events are one second apart, from 1.
std::vector<AnimationLevelSegmentData> Read(std::string_view names,
                                            std::vector<AnimationLevelSegmentData> segments = {}) {
    std::vector<Engine::AnimationEvent> events;
    for (const std::string_view name : Engine::Split(names, ' ')) {
        events.push_back({.time = static_cast<float>(events.size() + 1), .name = std::string(name)});
    }
    ExtractTimingEvents(events, segments);
    return segments;
}

TEST(LevelTimeline, ReadsEachDecisionPointOverTheStoredOnes) {
    // The first choice comes at 2, and waiting starts 0.017 after it. Its segment has no jump_ad,
    // so the stored 42 stays, while the fail and correct starts are read as 3 and 4. The second
    // choice adds a segment of its own.
    const auto segments =
        Read("other choice jump_fail jump_correct jump_exit choice jump_ad jump_correct", {{.adStartTime = 42}});
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_FLOAT_EQ(segments[0].waitStartTime, 2.017f);
    EXPECT_EQ(segments[0].BranchStart(ChooseType::WRONG), 3);
    EXPECT_EQ(segments[0].BranchStart(ChooseType::CORRECT), 4);
    EXPECT_EQ(segments[0].BranchStart(ChooseType::AD), 42);
    EXPECT_EQ(segments[1].BranchStart(ChooseType::AD), 7);
}

TEST(LevelTimeline, StopsAtAMarkerThatIsOutOfPlace) {
    // Reading stops for good at a branch before any choice, at an exit with no jump_correct before
    // it, and at a branch after the exit. A repeated exit does no harm, so the last case reaches
    // its second choice.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"jump_fail choice jump_correct jump_exit", 0},
        {"choice jump_ad jump_exit choice jump_correct", 1},
        {"choice jump_correct jump_exit jump_ad choice", 1},
        {"choice jump_correct jump_exit jump_exit choice", 2},
    };
    for (const auto& [names, count] : cases) {
        EXPECT_EQ(Read(names).size(), count) << names;
    }
}

TEST(LevelTimeline, OnlyASegmentWithAnExitMakesATapWaitForTheLoop) {
    const auto segments = Read("choice jump_correct jump_exit choice jump_correct");
    EXPECT_TRUE(segments.at(0).waitForEndOfChoiceCycle);
    EXPECT_EQ(segments.at(0).exitStartTime, 3);
    EXPECT_FALSE(segments.at(1).waitForEndOfChoiceCycle);
}

TEST(NumExtractor, GivesEachRunOfDigits) {
    EXPECT_THAT(NumExtractor("Spawn2bone_05"), ElementsAre(2, 5));
    // Sign and point only separate runs. A run too large for an int gives the largest int, and
    // reading goes on after it.
    EXPECT_THAT(NumExtractor("-1.5"), ElementsAre(1, 5));
    EXPECT_THAT(NumExtractor("show_bubble"), ElementsAre());
    EXPECT_THAT(NumExtractor("99999999999 1"), ElementsAre(std::numeric_limits<int>::max(), 1));
}

} // namespace
} // namespace Tamberlo::Game
