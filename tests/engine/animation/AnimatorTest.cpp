/*
 * Plays the clips of an Animator on a small described object and compares positions, alpha,
 * activity and the order of states and events with values worked out from the key frames. The
 * fixture creates the box with its animator disabled, attaches handlers that write into one list,
 * and leaves it to each test to enable the animator. Triggers, clip ends and events then move it
 * between "idle" and "open".
 */
#include "engine/animation/Animator.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using testing::ElementsAre;

// The idle clip turns the box from 10 to 30 degrees in two seconds and repeats. The open clip
// lasts one second and goes on to idle. The lid's translation is added to its own position, 5.
constexpr const char* Box = R"({
  "components": {"Animator": {
    "enabled": false, "realTime": true, "start": "idle", "triggers": {"Open": "open"},
    "clips": {
      "idle": {"loop": true, "tracks": [{"object": ".", "rotate": [[0, 10], [2, 30]]}]},
      "open": {
        "next": "idle",
        "tracks": [{"object": "Lid", "translate": [[0, 0], [1, [0, 10]]], "alpha": [[0, 1], [1, 0]]},
                   {"object": "Prize", "active": [[0.25, true]]}],
        "events": [[0.75, "SendEvent", "Opened"], [0.75, "Later"]]
      }
    }}},
  "children": [{"name": "Lid", "position": [0, 5], "components": {"CanvasGroup": {}}},
               {"name": "Prize", "active": false}]
})";

class AnimatorTest : public Testing::EngineTest {
protected:
    // The handlers are attached while the animator is still disabled, so the first state entered
    // is heard too.
    AnimatorTest() : EngineTest(Packed::Empty) {
        _animator.StateEntered.Add(&_box, [this](const std::string& state) { _heard.push_back(state); });
        _animator.EventFired.Add(&_box, [this](const auto& event) { _heard.push_back(event.name + event.argument); });
    }

    GameObject& _box = InstantiateDescribed(Json::parse(Box));
    GameObject& _lid = *_box.Find("Lid");
    Animator& _animator = *_box.Get<Animator>();
    std::vector<std::string> _heard;
};

TEST_F(AnimatorTest, ATriggerPlaysItsClipAndEachClipPutsBackWhatItChanged) {
    // Game time stands still for the whole test. The animator moves on because it is set to real
    // time.
    Time::SetScale(0);
    RunFor(1s);
    EXPECT_EQ(_box.Local().rotation, 0);
    _animator.SetEnabled(true);
    RunFor(3s);
    // Three seconds are one full pass and half of the second: 10 + 20 * 0.5 = 20.
    EXPECT_NEAR(_box.Local().rotation, 20, 0.5);

    _animator.SetTrigger("Open");
    RunFor(500ms);
    // The open clip has no track for the box, so the rotation left by idle is put back to 0.
    EXPECT_EQ(_box.Local().rotation, 0);
    // Half of the way to 10 is added to the lid's own 5.
    EXPECT_NEAR(_lid.Local().position.y, 10, 0.3);
    EXPECT_NEAR(_lid.Get<CanvasGroup>()->Alpha(), 0.5, 0.03);
    EXPECT_TRUE(_box.Find("Prize")->IsActive());

    // Open ends at 1 s, so idle has been playing for about half a second here.
    RunFor(1s);
    EXPECT_EQ(_lid.Local().position.y, 5);
    EXPECT_EQ(_lid.Get<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(_box.Find("Prize")->IsActive());
    // The two events share the time 0.75 and fire in the order in which they are written.
    EXPECT_THAT(_heard, ElementsAre("idle", "open", "SendEventOpened", "Later", "idle"));
}

TEST_F(AnimatorTest, HoldsWhereAnEventDisablesItAndStartsOverWhenEnabled) {
    _animator.EventFired.Add(&_box, [this](const auto&) { _animator.SetEnabled(false); });
    // A trigger set before enabling decides the first clip, so "idle" is not heard.
    _animator.SetTrigger("Open");
    _animator.SetEnabled(true);
    RunFor(2s);
    EXPECT_THAT(_heard, ElementsAre("open", "SendEventOpened"));
    // The clip stops exactly at the event, not at the end of the frame: 5 + 10 * 0.75 = 12.5. The
    // second event of the same moment no longer fires, and the pose is held.
    EXPECT_FLOAT_EQ(_lid.Local().position.y, 12.5f);

    // The argument is a share of the clip and not seconds: half of idle's two seconds gives 20
    // degrees, where 0.5 s would give 15.
    _animator.Replay(0.5f);
    _animator.SetEnabled(true);
    EXPECT_EQ(_lid.Local().position.y, 5);
    EXPECT_FLOAT_EQ(_box.Local().rotation, 20) << "a replay asked for just before enabling is kept";
}

TEST_F(AnimatorTest, RefusesDataThatNamesNoClip) {
    for (const char* place : {"/start", "/triggers/Open", "/clips/open/next"}) {
        // Parsed anew for each place, so exactly one reference is wrong at a time.
        Json box = Json::parse(Box);
        box["components"]["Animator"][Json::json_pointer(place)] = "shut";
        EXPECT_THROW(InstantiateDescribed(box), DataError) << place;
    }
}

} // namespace
} // namespace Engine
