/*
 * Builds small objects from JSON descriptions and checks the helper components on them, without
 * the game's own scenes. Most tests follow one path: Make or InstantiateDescribed creates the
 * object, a state change or time acts on it, and the result is read from an engine component or by
 * FindObject. The JsonHelper test needs no engine and stands outside the fixture.
 */
#include "engine/animation/SpriteResolver.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameEvents.h"
#include "game/core/JsonHelper.h"
#include "game/core/ui/SpriteHelper.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Tamberlo::Game {
namespace {

using Engine::Json;
using Engine::Scenes::FindObject;

class UiHelpersTest : public Testing::EngineTest {
protected:
    // Passes Packed::Empty, so a test that loads scenes puts them in itself through Pack().
    UiHelpersTest() : EngineTest(Packed::Empty) {}

    static Engine::GameObject& Make(std::string_view description) {
        return Engine::InstantiateDescribed(Json::parse(description));
    }
};

TEST_F(UiHelpersTest, AButtonIsDimmedWhileItCannotBePressed) {
    Engine::GameObject& button = Make(R"({"components": {"Button": {}, "CanvasGroup": {}, "ButtonAlpha": {}}})");
    for (const auto& [interactable, alpha] : {std::pair{false, 0.5f}, {true, 1.0f}}) {
        button.Get<Engine::Button>()->SetInteractable(interactable);
        // The alpha is compared after a Step, which gives ButtonAlpha a frame to follow the
        // button.
        Step();
        EXPECT_EQ(button.Get<Engine::CanvasGroup>()->Alpha(), alpha);
    }
}

TEST_F(UiHelpersTest, AClipsStatesAndEventsBecomeGameEventsAndActions) {
    std::vector<std::string> events;
    Engine::Owner listener;
    Engine::GameEvents::Received().Add(&listener, [&](const std::string& name) { events.push_back(name); });
    // "shake" sends Shaken at 0.2 and passes on to "open", where the caster sends Opening for the
    // state itself. At 0.2 in "open" the object is disabled, so the event at 0.4 must never
    // arrive, and FindObject no longer finds the box.
    Make(R"({"name": "Box", "components": {
        "Animator": {"start": "shake", "clips": {
            "shake": {"next": "open", "events": [[0.2, "SendEvent", "Shaken"]]},
            "open": {"events": [[0.2, "DisableObject"], [0.4, "SendEvent", "TooLate"]]}}},
        "AnimationEventActions": {"animator": "."},
        "AnimationEventCaster": {"animator": ".", "state": "open", "eventName": "Opening"}}})");
    RunFor(2s);
    EXPECT_THAT(events, testing::ElementsAre("Shaken", "Opening"));
    EXPECT_FALSE(FindObject("Box"));
}

TEST_F(UiHelpersTest, EachBodyPartTakesTheSkinOfItsGroup) {
    // The three indices differ so that a mix-up of groups shows. The head takes skinHead_1, the
    // left shin takes skinBody_2 because shins belong to the body, and the right foot takes
    // skinLegs_3 from footInd.
    Json character = Json::parse(R"({"components": {"SpriteHelper": {"headInd": 1, "bodyInd": 2, "footInd": 3},
        "SpriteLibrary": {"categories": {"Head": {"skinHead_1": "🎩"}, "LeftShin": {"skinBody_2": "👖"},
                                         "RightFoot": {"skinLegs_3": "👢"}}}}})");
    for (const char* part : {"head", "torso", "lArm", "rArm", "lForearm", "rForearm", "lLeg", "rLeg", "lShin", "rShin",
                             "lFoot", "rFoot"}) {
        // SpriteHelper refers to each part by an object name, so field and child get the same one.
        // The child must carry a SpriteResolver for the skin to be set on.
        character["components"]["SpriteHelper"][part] = part;
        character["children"].push_back({{"name", part}, {"components", {{"SpriteResolver", Json::object()}}}});
    }
    Engine::InstantiateDescribed(character).Get<SpriteHelper>()->Apply();
    for (const auto& [part, picture] : {std::pair{"head", "🎩"}, {"lShin", "👖"}, {"rFoot", "👢"}}) {
        EXPECT_EQ(FindObject(part)->Get<Engine::SpriteResolver>()->GetPicture().Name(), picture);
    }
}

TEST_F(UiHelpersTest, APlaceholderShutterGoesWithTheFirstSceneOfALevel) {
    Pack("scenes/Credits.json", R"({"objects": []})");
    Pack("scenes/LoadableLevel77.json", R"({"objects": []})");
    // Kept across loads, so that it is the component that removes the cover and not a change of
    // scenes.
    Make(R"({"name": "Cover", "components": {"FakeShuttuerPopup": {}}})").KeepAcrossLoads();
    // Credits comes first and must leave the cover in place; the level scene that follows must
    // remove it. The reverse order would leave nothing to check.
    for (const auto& [scene, stays] : {std::pair{"Credits", true}, {"LoadableLevel77", false}}) {
        Engine::Scenes::Load(scene, Engine::LoadMode::Additive);
        Step();
        EXPECT_EQ(FindObject("Cover") != nullptr, stays) << scene;
    }
}

TEST(JsonHelper, ReadsABareArrayAndWritesAWrappedOne) {
    // The two directions don't match: reading wants a bare array, writing wraps it in an object.
    // Written text therefore can't be read back, as the DataError below shows.
    EXPECT_EQ(JsonHelper::arrayToJson(JsonHelper::getJsonArray("[1, 2]")), R"({"array":[1,2]})");
    EXPECT_THROW(JsonHelper::getJsonArray(R"({"array": []})"), Engine::DataError);
}

} // namespace
} // namespace Tamberlo::Game
