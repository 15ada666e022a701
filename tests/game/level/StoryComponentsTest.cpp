/*
 * Builds small objects from JSON and drives the story's components by sending the game events that
 * an animation would send. Each test makes its objects first, sends cues, and reads the result
 * from the scene, the text or the log. Where a component acts over time, the test runs the clock
 * past that moment.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Progressor.h"
#include "tests/game/GameTest.h"

namespace Tamberlo::Game {
namespace {

using Engine::GameEvents::Send;

class StoryComponentsTest : public Testing::GameTest {
protected:
    void Make(std::string_view description) {
        Engine::InstantiateDescribed(Engine::Json::parse(description));
        // One frame for the new objects before the first event is sent.
        Step();
    }
};

TEST_F(StoryComponentsTest, PropsHangOnBonesAreLetGoAndComeBack) {
    Make(R"({"components": {"ItemSpawner": {"container": "Box", "itemList": [{"item": "Hat", "deparentTime": 1}]}},
             "children": [{"name": "Box", "children": [{"name": "Hat", "position": [1, 0]}]},
                          {"name": "Arm", "position": [0, 5], "children": [{"name": "bone_2"}]}]})");
    // Neither event moves the hat: the first names no bone, and the second asks for item 7 of a
    // list that has only item 0.
    Send("Spawn 0");
    Send("Spawn 7 bone_2");
    EXPECT_EQ(Object("Hat").Parent()->Name(), "Box");

    Send("Spawn 0 bone_2");
    EXPECT_EQ(Object("Hat").Parent()->Name(), "bone_2");
    RunFor(1100ms);
    EXPECT_EQ(Object("Hat").Parent(), nullptr);
    // The hat kept its own (1, 0) under the arm at (0, 5), and its place in the world when it was
    // let go after one second.
    EXPECT_EQ(Object("Hat").WorldPosition(), glm::vec2(1, 5));

    Send("Spawn 0 bone_2");
    Object("Hat").SetActive(false);
    Send("RestartStage");
    // Runs past the one second of the second spawn: its release must not pull the hat out of the
    // box after the restart.
    RunFor(2s);
    EXPECT_TRUE(IsActive("Box/Hat"));
    EXPECT_EQ(Object("Hat").WorldPosition(), glm::vec2(1, 0));
}

TEST_F(StoryComponentsTest, TheCharacterGoesToTheStartOfAStageThatHasOne) {
    Make(
        R"({"name": "Hero", "components": {"CharPositionResetter": {"character": ".", "stageStartPositions": [1, 2]}}})");
    // Stages count from 1, so stage 2 takes the second entry. Stage 3 has none and leaves the hero
    // where it is; the reset returns it to its first position.
    const std::pair<const char*, float> cues[] = {{"GOTO 2 stage", 2}, {"GOTO 3 stage", 2}, {"GOTO reset", 0}};
    for (const auto& [cue, position] : cues) {
        Send(cue);
        Step();
        EXPECT_EQ(Object("Hero").Local().position, glm::vec2(position)) << cue;
    }
}

TEST_F(StoryComponentsTest, ADialogueLineGoesToItsSpeakerOnlyButMirrorsEveryone) {
    Make(R"({"template": "templates/Dialog", "with": {"id": 3}, "scale": [-1, 1],
             "components": {"PhraseController": {"parentTransform": "."}}})");
    // The speaker is the third number. The first event has none and the second means 4, so this
    // dialog with id 3 stays empty, yet its words are flipped to cancel the object's own scale of
    // -1.
    Send("ChangeDialog 1 3");
    Send("ChangeDialog 1 2 4");
    EXPECT_EQ(TextOf("Words"), "");
    EXPECT_EQ(Object("Words").Local().scale.x, -1);
    // Reaches this speaker, but there is no phrase 9999, which shows as "null".
    Send("ChangeDialog 9999 2 3");
    EXPECT_EQ(TextOf("Words"), "null");
}

TEST_F(StoryComponentsTest, AStoryWithoutDecisionPointsIgnoresTaps) {
    Make(R"({"template": "templates/Level"})");
    Send("OnBtnCorrect");
    RunFor(2s);
    // The story ran to its end, so the tap neither stopped it nor made it wait.
    EXPECT_TRUE(Logged().Contains("[SpineLevelAnimator] Complete"));
}

TEST_F(StoryComponentsTest, APercentageRoundsHalvesToTheEvenNeighbour) {
    Make(R"({"name": "Bar", "components": {"Text": {}, "Progressor": {},
             "TextProgressor": {"text": ".", "progressor": ".", "postfix": "%"}}})");
    // Both values are exact in binary, so 12.5 and 37.5 are true halves: one goes down to 12, the
    // other up to 38.
    for (const auto& [value, text] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}}) {
        Object("Bar").Get<Engine::Progressor>()->SetValueAtOnce(value);
        Step();
        EXPECT_EQ(TextOf("Bar"), text);
    }
}

} // namespace
} // namespace Tamberlo::Game
