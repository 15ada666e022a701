/*
 * Checks skeletons from reading their files to the pictures shown, using a base file and a story
 * file that builds on it. The fixture packs both, creates a player for the story and records
 * starts, ends, completions and events as characters in one string. Tests of the pose hold the
 * track at a time and step one frame; tests of events call Play, which advances the animation
 * state without a frame. The remaining tests cover a follower on a bone, error messages and sprite
 * swaps.
 */
#include "engine/animation/BoneFollower.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonFile.h"
#include "engine/animation/SpriteResolver.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The hand is listed before its parent. With the arm at (0, 1) and the hand 1 to its right, the
// hand rests at (1, 1). The slot "prop" starts out empty, and the skin "king" has nothing for it.
constexpr const char* Figure = R"({
  "bones": {"hand": {"parent": "arm", "position": [1, 0]}, "arm": {"position": [0, 1]}},
  "slots": {"hat": {"bone": "arm", "attachment": "hat"}, "prop": {"bone": "hand"}},
  "skins": {
    "default": {"hat": {"hat": {"picture": "🧢", "size": 1}}, "prop": {"ball": {"picture": "⚽", "size": 1}}},
    "king": {"hat": {"hat": {"picture": "👑", "size": 1}}},
    "gent": {"hat": {"hat": {"picture": "🎩", "size": 1}}, "prop": {"ball": {"picture": "🎱", "size": 1}}}
  },
  "animations": {"idle": {"bones": {"arm": {"rotate": [[0, 180]]}}}}
})";

// The arm gets a new parent here and keeps its position from the base. Its two rotation keys at
// time 2 make a jump: from that moment on the angle is 90. The curve named in a key shapes the way
// to the next key.
constexpr const char* Story = R"({
  "base": "figure.json",
  "bones": {"stage": {}, "arm": {"parent": "stage"}},
  "slots": {"sky": {"bone": "stage", "attachment": "sky", "order": -1}},
  "skins": {"default": {"sky": {"sky": {"picture": "🌈", "size": 4}}}},
  "animations": {
    "story": {
      "duration": 4,
      "bones": {
        "stage": {"translate": [[1, [1, 0], "inQuad"], [2, [5, 0], "stepped"], [3, [0, 0]]], "scale": [[4, [-2, 2]]]},
        "arm": {"rotate": [[2, 0], [2, 90]]}
      },
      "slots": {"prop": {"attachment": [[1, "ball"], [3, ""]], "color": [[1, "#ff0000"]], "alpha": [[1, 1], [2, 0]]}},
      "events": [[0, "a"], [1, "b"], [1, "c"], [2, "d"], [4, "e"]]
    },
    "wave": {"bones": {"arm": {"rotate": [[0, -90]]}}}
  }
})";

// Works for points and scales alike, as it needs only x and y. Both may be off by less than a
// thousandth.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

class SkeletonTest : public Testing::EngineTest {
protected:
    // The files must be packed before the player is created, since it names the story file. In the
    // record "<" is a start, ">" an end, "!" a completion, and an event adds its own name.
    SkeletonTest() : EngineTest(Packed::Empty) {
        Pack("figure.json", Figure);
        Pack("story.json", Story);
        _player = InstantiateDescribed(Json::parse(R"({"components": {
            "SkeletonAnimation": {"skeleton": "story.json", "animation": "story"}}})"))
                      .Get<SkeletonAnimation>();
        State().Started.Add(_player, [this](TrackEntry&) { _heard += "<"; });
        State().Ended.Add(_player, [this](TrackEntry&) { _heard += ">"; });
        State().Completed.Add(_player, [this](TrackEntry&) { _heard += "!"; });
        State().EventFired.Add(_player, [this](TrackEntry&, const AnimationEvent& event) { _heard += event.name; });
    }

    AnimationState& State() { return _player->State(); }
    Skeleton& Pose() { return _player->GetSkeleton(); }
    // Needs an animation on track 0.
    TrackEntry& Entry() { return *State().GetCurrent(0); }

    // Returns what was heard and empties the record, so each call gives its own part alone.
    std::string Play(float seconds) {
        State().Update(seconds);
        return std::exchange(_heard, "");
    }

    // With a time scale of 0 the frame applies the pose without moving the time. The scale stays 0
    // afterwards.
    void HoldAt(float time) {
        Entry().SetTimeScale(0);
        Entry().SetTrackTime(time);
        Step();
    }

    // The inner function copies name and act, so it can be called after On has returned.
    void On(std::string name, std::function<void()> act) {
        State().EventFired.Add(_player, [=](TrackEntry&, const AnimationEvent& event) {
            if (event.name == name) {
                act();
            }
        });
    }

    // Goes through the slots from back to front and leaves out those that show nothing.
    std::vector<std::string_view> Shown() {
        std::vector<std::string_view> pictures;
        for (const std::size_t slot : Pose().Data().drawOrder) {
            if (const Attachment* shown = Pose().ShownAttachment(slot)) {
                pictures.push_back(shown->picture.Name());
            }
        }
        return pictures;
    }

    SkeletonAnimation* _player;
    std::string _heard;
};

TEST_F(SkeletonTest, PoseDependsOnlyOnTheTime) {
    // The times are out of order, so a pose left over from the previous case would show. At 1.5
    // the curve gives 0.5 * 0.5 = 0.25, the stage is at 1 + 4 * 0.25 = 2, and the hand at 3. At
    // 2.9 the stepped key still holds 5. At 4 the hand, 2 above the stage, is scaled to 4.
    const struct {
        float time, x, y;
    } cases[] = {{4, 0, 4}, {0.5f, 1, 1}, {2.9f, 5, 2}, {1, 2, 1}, {3, 0, 2}, {1.5f, 3, 1}, {2, 5, 2}};
    for (const auto [time, x, y] : cases) {
        HoldAt(time);
        EXPECT_THAT(Pose().FindBone("hand")->world.origin, IsAt(x, y)) << time;
    }
    // The stage stays at 5 from track 0, while the arm turns to -90 degrees and puts the hand 1
    // below the arm, at (5, 0).
    State().SetAnimation(1, "wave", true);
    Step();
    EXPECT_THAT(Pose().FindBone("hand")->world.origin, IsAt(5, 0)) << "the higher track turns the arm only";
}

TEST_F(SkeletonTest, SlotsFollowTheirKeysAndTheComposedSkin) {
    HoldAt(1.5f);
    EXPECT_THAT(Shown(), ElementsAre("🌈", "🧢", "⚽"));
    // Alpha runs from 1 at time 1 to 0 at time 2, so it is half at 1.5, while the colour holds
    // from its key on.
    EXPECT_EQ(Pose().Slots()[*Pose().Data().FindSlot("prop")].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Screen::Paint().quads.size(), 3);

    // The skin added later wins where both have a picture, so the hat is the king's and the ball
    // stays the gent's. The sky is in neither and still comes from the default skin.
    Skin outfit;
    outfit.AddSkin(*Pose().Data().FindSkin("gent"));
    outfit.AddSkin(*Pose().Data().FindSkin("king"));
    Pose().SetSkin(outfit);
    EXPECT_THAT(Shown(), ElementsAre("🌈", "👑", "🎱"));
    // The ball is shown from time 1 until the empty name at 3, so it is absent just before and
    // exactly at the end.
    for (const float time : {0.5f, 3.0f}) {
        HoldAt(time);
        EXPECT_THAT(Shown(), ElementsAre("🌈", "👑")) << time;
    }
}

TEST_F(SkeletonTest, FiresEveryEventOnceAtAnyFrameLength) {
    for (const float frame : {0.001f, 1 / 60.0f, 0.5f, 1.0f, 3.0f, 9.0f}) {
        for (const bool loop : {false, true}) {
            State().SetAnimation(0, "story", loop);
            // Drops the end of the animation just replaced, which is not part of this case.
            _heard.clear();
            std::string heard;
            for (float time = 0; time < 8.9f; time += frame) {
                heard += Play(frame);
            }
            // About nine seconds are two full loops and one more second. Whether the events at 1 s
            // of the third loop are reached depends on the frame length, so they are optional.
            EXPECT_THAT(heard, testing::MatchesRegex(loop ? "<abcde!abcde!a(bc)?" : "<abcde!")) << frame;
        }
    }
}

TEST_F(SkeletonTest, AJumpFiresNothingItPassesOver) {
    EXPECT_EQ(Play(0.5f), "<a");
    Entry().SetTrackTime(2);
    // An update of no length fires nothing, even with an event exactly at the time jumped to. That
    // event comes with the next real advance.
    EXPECT_EQ(Play(0), "");
    EXPECT_EQ(Play(5), "de!");
    // This lands just behind the events at time 1, which are therefore left out, and the finished
    // animation completes a second time.
    Entry().SetTrackTime(1.017f);
    EXPECT_EQ(Play(5), "de!");
}

TEST_F(SkeletonTest, AHandlerDecidesWhatTheRestOfALongFrameReaches) {
    // Stopping the time inside a handler cuts the frame off at that event: "c" at the same moment
    // waits, and the track stands at exactly 1.
    On("b", [&] { Entry().SetTimeScale(0); });
    EXPECT_EQ(Play(60), "<ab");
    EXPECT_EQ(Entry().TrackTime(), 1);

    On("d", [&] { Entry().SetTrackTime(2); });
    // Half a second at double speed covers the way from 1 to 2, with the waiting "c" first.
    Entry().SetTimeScale(2);
    EXPECT_EQ(Play(0.5f), "cd");
    // Each time "d" fires the handler jumps back to its time. The rest of the frame is dropped
    // after the jump, so 60 seconds give it once.
    EXPECT_EQ(Play(60), "d");

    On("e", [&] { State().SetAnimation(0, "wave", true); });
    Entry().SetTrackTime(3);
    // The new animation replaces the old one before that can complete, so there is an end but no
    // "!". Its start is told with the next update.
    EXPECT_EQ(Play(60), "e>");
    EXPECT_EQ(Play(60), "<!") << "a loop of no length completes once";
}

TEST_F(SkeletonTest, PlaysInGameTimeAndKeepsOnWhenAskedForAnUnknownAnimation) {
    EXPECT_EQ(State().SetAnimation(0, "idle", false), nullptr) << "a base's animations are not taken";
    Time::SetScale(2);
    RunFor(1s);
    Time::SetScale(0);
    RunFor(1s);
    // One second at double speed gives 2, and the second with the scale 0 adds nothing. The
    // refused animation has not disturbed the one playing.
    EXPECT_NEAR(Entry().TrackTime(), 2, 0.05);
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneAndMirrorsWithIt) {
    _player->Object().Local().position = {10, 0};
    GameObject& parent = GameObject::Create("Parent");
    // The parent is moved and scaled so that the follower has to convert the bone's place into the
    // parent's space.
    parent.Local() = {.position = {0, 2}, .scale = {2, 2}};
    auto& follower = GameObject::Create("Bubble", &parent).Add<BoneFollower>();
    const Transform& local = follower.Object().Local();

    follower.Follow(_player, "tail");
    EXPECT_FALSE(follower.HasBone());
    follower.Follow(_player, "hand");
    HoldAt(2);
    // The hand is at (5, 2) in the skeleton, whose object stands at (10, 0).
    EXPECT_THAT(follower.Object().WorldPosition(), IsAt(15, 2));
    EXPECT_NEAR(local.rotation, 90, 1e-3);

    follower.Follow(_player, "stage");
    HoldAt(4);
    // The stage has the scale (-2, 2), and the parent already contributes 2. The mirroring stays
    // in the scale and does not turn into a rotation.
    EXPECT_THAT(local.scale, IsAt(-1, 1));
    EXPECT_NEAR(local.rotation, 0, 1e-3);

    _player->Object().Destroy();
    Step(2);
    EXPECT_FALSE(follower.HasBone());
    EXPECT_THAT(Logged().Errors(), IsEmpty());
}

TEST_F(SkeletonTest, AMalformedFileIsAnErrorThatNamesIt) {
    // Wraps the timelines in an animation on top of the base figure, so they can name its bones
    // and slots.
    const auto moving = [](std::string timelines) {
        return R"({"base": "figure.json", "animations": {"x": )" + timelines + "}}";
    };
    // Each text is paired with a part of the expected message, which in most cases also tells the
    // place. The arm under the hand is a cycle only together with the base, where the hand hangs
    // on the arm.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bones": )", "line 1"},
        {R"({"bone": {}})", "bone: unknown field"},
        {R"({"base": "bad.json"})", "its own base"},
        {R"({"base": "../figure.json"})", "there is no skeleton"},
        {R"({"bones": {"a": {"parent": "b"}}})", "bones.a.parent: there is no bone 'b'"},
        {R"({"bones": {"a": {"parent": "a"}}})", "cycle"},
        {R"({"base": "figure.json", "bones": {"arm": {"parent": "hand"}}})", "cycle"},
        {R"({"slots": {"s": {}}})", "'bone' is missing"},
        {R"({"skins": {"default": {"s": {}}}})", "there is no slot 's'"},
        {R"({"base": "figure.json", "skins": {"x": {"hat": {"y": {"picture": "no.svg", "size": 1}}}}})", "no.svg"},
        {moving(R"({"events": [[2, "a"], [1, "b"]]})"), "events[1]: the time runs backwards"},
        {moving(R"({"bones": {"arm": {"rotate": [[0]]}}})"), "rotate[0]"},
        {moving(R"({"bones": {"arm": {"rotate": [[0, 1, "wobbly"]]}}})"), "no curve 'wobbly'"},
        {moving(R"({"slots": {"prop": {"attachment": [[0, "bat"]]}}})"), "no skin has the attachment 'bat'"},
    };
    for (const auto& [text, cause] : cases) {
        // Packed under the same name each time, replacing the text of the case before.
        Pack("bad.json", text);
        EXPECT_THAT([] { ReadSkeletonFile({.file = "bad.json"}); },
                    testing::ThrowsMessage<DataError>(AllOf(testing::StartsWith("bad.json: "), HasSubstr(cause))));
    }
}

TEST_F(SkeletonTest, AResolverSwapsItsSpriteAndKeepsItForAnUnknownLabel) {
    auto& head = *InstantiateDescribed(Json::parse(R"({
        "components": {"SpriteLibrary": {"categories": {"Head": {"plain": "🙂", "cool": "😎"}}}},
        "children": [{"components": {"SpriteResolver": {"category": "Head", "label": "plain"}}}]})"))
                      .GetInChildren<SpriteResolver>();
    EXPECT_EQ(head.GetPicture().Name(), "🙂");
    EXPECT_TRUE(head.SetCategoryAndLabel("Head", "cool"));
    // The label "plain" exists, but only under "Head". The refused call leaves the picture chosen
    // before it.
    EXPECT_FALSE(head.SetCategoryAndLabel("Torso", "plain"));
    EXPECT_EQ(head.GetPicture().Name(), "😎");
}

} // namespace
} // namespace Engine
