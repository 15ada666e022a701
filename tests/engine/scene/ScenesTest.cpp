/*
 * Tests the life of scenes and their objects: loading, unloading, templates and malformed files.
 * Scenes are packed as JSON text and loaded by name, and a Probe component writes each call it
 * gets into one shared string, so a test can compare the whole order of events at once. TakeCalls
 * empties that string between the steps of a test. Frames pass only when a test calls Step, which
 * separates what happens at once from what waits for a frame.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Loop.h"
#include "engine/core/Waits.h"
#include "engine/storage/Content.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Kept outside the probes, so that the notes of destroyed ones remain readable.
std::string calls;

// Records its life as entries such as "A.awake ", and has a field of each kind that the scene
// files set: a reference, a number and a flag.
struct Probe : Component {
    void Describe(Fields& fields) override { fields("peer", peer)("number", number)("keep", keep); }
    void Awake() override {
        Note("awake");
        if (keep) {
            Object().KeepAcrossLoads();
        }
    }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }
    void Note(std::string_view call) const { calls += fmt::format("{}.{} ", Object().Name(), call); }

    // Unloads the scene of its own object while it runs. The note "left" still reads the object's
    // name, so the object must last to the next co_await; "undead" must not be written, since the
    // task ends there.
    Task<> LeaveForOtherScene() {
        co_await NextFrame();
        Scenes::Load("Empty");
        Note("left");
        co_await NextFrame();
        Note("undead");
    }

    Ref<Probe> peer;
    int number = 0;
    bool keep = false;
};
ENGINE_COMPONENT(Probe);

class ScenesTest : public Testing::EngineTest {
protected:
    ScenesTest() : EngineTest(Packed::Empty) {
        // The string is shared by all tests, so what an earlier one left has to go.
        calls.clear();
        PackScene("Empty", "");
        PackScene("Pair", R"({"name": "A", "components": {"Probe": {"peer": "B"}}},
                             {"name": "B", "components": {"Probe": {}}})");
    }

    // Takes the inside of the list of objects, so an empty text makes a scene without any.
    void PackScene(std::string_view name, std::string_view objects) {
        Pack(fmt::format("scenes/{}.json", name), fmt::format(R"({{"objects": [{}]}})", objects));
    }

    // Finds inactive objects too. The path must name an object with a Probe, as neither step is
    // checked.
    static Probe& ProbeAt(std::string_view path) {
        return *Scenes::FindObject(path, Search::IncludeInactive)->Get<Probe>();
    }

    static std::string TakeCalls() { return std::exchange(calls, ""); }

    Owner _owner;
};

TEST_F(ScenesTest, AllObjectsBecomeActiveBeforeAnyFirstFrame) {
    Scenes::Loaded().Add(&_owner, [](Scene&, LoadMode) { calls += "loaded "; });
    const Future<bool> load = Scenes::LoadAsync("Pair");
    // The asynchronous load has done nothing until a frame runs.
    EXPECT_EQ(TakeCalls(), "");
    Step(2);
    EXPECT_TRUE(load.Get());
    EXPECT_EQ(TakeCalls(), "A.awake A.enable B.awake B.enable loaded A.start B.start ");

    ProbeAt("B").Object().SetActive(false);
    Loop::Get().SetPaused(true);
    Quit();
    // B is inactive, so it hears neither the pause nor the quit, but it is still destroyed.
    EXPECT_EQ(TakeCalls(), "B.disable A.pause A.quit A.disable A.destroy B.destroy ");
}

TEST_F(ScenesTest, DestructionWaitsForTheEndOfTheFrame) {
    Scenes::Load("Pair");
    ProbeAt("B").Object().Destroy();
    // The reference holds until the frame is over and is empty after it.
    EXPECT_TRUE(ProbeAt("A").peer);
    Step();
    EXPECT_FALSE(ProbeAt("A").peer);
}

TEST_F(ScenesTest, ASingleLoadEndsAllScenesBeforeAnnouncingAnyAndSparesTheKept) {
    PackScene("Keeper", R"({"name": "K", "components": {"Probe": {"keep": true}}})");
    Scenes::Load("Keeper");
    Scenes::Load("Pair", LoadMode::Additive);
    Scenes::Unloaded().Add(&_owner, [](Scene& scene) { calls += scene.Name() + " "; });
    // Drops what the two loads wrote, so that only the unloading is compared.
    TakeCalls();

    Scenes::Load("Empty");
    // Both scenes are announced after the last destruction, and K appears nowhere because it is
    // kept.
    EXPECT_EQ(TakeCalls(), "A.disable B.disable A.destroy B.destroy Keeper Pair ");
    EXPECT_EQ(Scenes::FindComponent<Probe>(), &ProbeAt("K"));
    EXPECT_EQ(Scenes::Active().Name(), "Empty");
}

TEST_F(ScenesTest, ATaskMayOutliveItsSceneToTheEndOfItsStep) {
    Scenes::Load("Pair");
    ProbeAt("A").Run(ProbeAt("A").LeaveForOtherScene());
    // Two frames would do for the task to reach "undead", so four give it ample time to fail. The
    // note "left" comes even after the object's own OnDestroy.
    Step(4);
    EXPECT_THAT(calls, testing::EndsWith("A.destroy B.destroy A.left "));
}

TEST_F(ScenesTest, TemplatesTakeArgumentsAndOverridesAndReferToTheirOwnObjects) {
    // The parameter n is 1 unless "with" sets it, and "$n" stands for its value.
    Pack("Box.json", R"({"parameters": {"n": 1}, "components": {"Probe": {"peer": "Lid", "number": "$n"}},
                         "children": [{"name": "Top", "children": [{"name": "Lid", "components": {"Probe": {}}}]}]})");
    // An object without a name takes that of its template. The child Lid matches the one inside
    // Top and changes it in place, while Extra matches nothing and is added under Other.
    PackScene("Boxes", R"({"template": "Box"},
                          {"name": "Other", "template": "Box", "with": {"n": 2},
                           "children": [{"name": "Lid", "components": {"Probe": {"number": 3}}}, {"name": "Extra"}]})");
    ASSERT_TRUE(Scenes::Load("Boxes"));

    EXPECT_EQ(ProbeAt("Box").number, 1);
    EXPECT_EQ(ProbeAt("Other").number, 2);
    // There are two Lids in the scene, and each Box must find the one from its own template.
    EXPECT_EQ(ProbeAt("Other").peer->Object().Path(), "Other/Top/Lid");
    EXPECT_EQ(ProbeAt("Other").peer->number, 3);
    EXPECT_EQ(ProbeAt("Box").peer->number, 0);
    EXPECT_EQ(Scenes::FindObject("Extra")->Path(), "Other/Extra");
    EXPECT_EQ(Instantiate("Box", &ProbeAt("Box").Object()).Path(), "Box/Box");
}

TEST_F(ScenesTest, AMalformedPackedSceneEndsTheProgramWithFilePlaceAndCause) {
    Pack("Loop.json", R"({"children": [{"template": "Loop"}]})");
    // The chain leads to Chain20, which is not packed, so the limit on depth has to strike before
    // the search gets there.
    for (int link = 0; link < 20; ++link) {
        Pack(fmt::format("Chain{}.json", link), fmt::format(R"({{"template": "Chain{}"}})", link + 1));
    }
    for (const auto& [objects, message] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"name": "A", "components": {"Nope": {}}})", "scenes/Bad.json: A.components.Nope: unknown component"},
             {R"({"name": "A", "components": {"Probe": {"numbr": 1}}})", "A.components.Probe.numbr: unknown field"},
             {R"({"components": {"Probe": {"number": "1"}}})", "expected a whole number, found string"},
             {R"({"components": {"Probe": {"peer": "Ghost"}}})", "there is no object 'Ghost'"},
             {R"({"name": "B"}, {"components": {"Probe": {"peer": "B"}}})", "'B' has no Probe"},
             {R"({"template": "Loop"})", "Loop.json: the template 'Loop' contains itself"},
             {R"({"template": "Chain0"})", "templates are nested too deeply"},
             {R"({"components": {"Probe": {"number": 18446744073709551615}}})", "the number is too large"},
             {R"({"template": "../data/prefs"})", "there is no template"},
             {R"({"children": 1})", "'children' must be a list"},
         }) {
        // A failed load of a packed scene ends the program, so each case needs a fresh one without
        // the last failure.
        Restart();
        PackScene("Bad", objects);
        EXPECT_FALSE(Scenes::Load("Bad")) << objects;
        EXPECT_THAT(Loop::Get().Failure().value_or(""), HasSubstr(message));
    }
}

TEST_F(ScenesTest, AMalformedSceneOfABundleOnlyFailsItsLoad) {
    // Holds a single scene, whose text breaks off after its first brace.
    struct : ContentSource {
        bool Contains(std::string_view path) const override { return path == "scenes/Bad.json"; }
        std::optional<std::string> Read(std::string_view) const override { return "{"; }
    } bundle;
    Scenes::Load("Pair");
    Content::Mount(bundle);

    // The same kind of fault that is fatal in a packed scene costs only this load here: Pair
    // stays, the program runs on and the cause goes to the log.
    EXPECT_FALSE(Scenes::Load("Bad"));
    EXPECT_TRUE(Scenes::IsLoaded("Pair"));
    EXPECT_FALSE(Loop::Get().IsQuitRequested());
    EXPECT_TRUE(Logged().Contains("scenes/Bad.json: parse error"));
}

} // namespace
} // namespace Engine
