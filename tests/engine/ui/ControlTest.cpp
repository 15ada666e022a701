/*
 * Builds small scenes of buttons, toggles, views and progress bars from JSON, feeds them pointer
 * and key input, and compares the events they raise with an expected list. Handlers append to a
 * shared record, which TakeRecord hands over and empties, so each check covers just what happened
 * since the one before. Pixel positions assume a screen of 540 by 960 on which one canvas unit is
 * half a pixel. Animated results need frames to pass, so the tests run the loop before they look
 * at an end state.
 */
#include "engine/core/Loop.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GameEvents.h"
#include "engine/ui/Progressor.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/View.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

using ControlTest = Testing::UiTest;

TEST_F(ControlTest, AButtonActsOnThePressAndClicksOnlyWhenReleasedOnIt) {
    // 200 units are 100 pixels, so the centred button spans 220 to 320 across. The Panel of the
    // child lies over it, and a press there still has to reach the button.
    Build(R"([{"name": "Go", "components": {"RectTransform": {"size": 200}, "Button": {}},
               "children": [{"components": {"Panel": {}}}]}])");
    Note(Get<Button>("Go").PointerDown, "down");
    Note(Get<Button>("Go").Clicked, "click");

    Input::PressPointer({270, 480});
    EXPECT_EQ(TakeRecord(), Strings{"down"});
    RunFor(1s);
    EXPECT_GT(Edges("Go")[0], 220) << "it sinks while held";
    Input::ReleasePointer({280, 480});
    EXPECT_EQ(TakeRecord(), Strings{"click"});

    // The first pair presses on the button and releases beside it, the second does the reverse.
    // Neither is a click, and only the first gives a "down".
    Input::PressPointer({270, 480});
    Input::ReleasePointer({400, 480});
    Input::PressPointer({400, 480});
    Input::ReleasePointer({270, 480});
    EXPECT_EQ(TakeRecord(), Strings{"down"});
    // The button needs time to grow back before its edge is compared exactly.
    RunFor(1s);
    EXPECT_EQ(Edges("Go")[0], 220);

    Get<Button>("Go").SetInteractable(false);
    Tap("Go");
    EXPECT_EQ(TakeRecord(), Strings{});
}

TEST_F(ControlTest, AButtonMayDestroyItselfWhileItIsHeld) {
    Build(R"([{"name": "Go", "components": {"Button": {}}}])");
    // The action runs at the press, so the button is gone before the release of the same tap. No
    // click may follow, and the release must not log an error.
    Get<Button>("Go").SetAction(&_owner, [] { Object("Go").Destroy(); });
    Note(Get<Button>("Go").Clicked, "click");
    Tap("Go");
    EXPECT_EQ(TakeRecord(), Strings{});
    EXPECT_THAT(Logged().Errors(), testing::IsEmpty());
}

TEST_F(ControlTest, OnlyWhatBlocksInputCoversAButton) {
    // Each entry holds the components of a cover and whether it keeps the tap from the button. A
    // button that is not interactable still blocks, while a disabled blocker, a cover ordered
    // below, and plain text or pictures do not.
    const std::pair<std::string_view, bool> covers[] = {
        {R"({"Panel": {}})", true},
        {R"({"InputBlocker": {}})", true},
        {R"({"Button": {"interactable": false}})", true},
        {R"({"InputBlocker": {"enabled": false}})", false},
        {R"({"Panel": {"order": -1}})", false},
        {R"({"Panel": {}, "Canvas": {"order": -1}})", false},
        {R"({"Text": {"text": "Hello"}, "Image": {"picture": "🐷"}})", false},
    };
    Build(R"([{"name": "Go", "components": {"Button": {}}}])");
    Note(Get<Button>("Go").PointerDown, "down");
    for (const auto& [components, blocks] : covers) {
        GameObject& cover = InstantiateDescribed({{"components", Json::parse(components)}}, Object("Go").Parent());
        Tap("Go");
        EXPECT_EQ(TakeRecord().empty(), blocks) << components;
        // A cover left active would also block the taps of the cases that follow.
        cover.SetActive(false);
    }
}

TEST_F(ControlTest, EveryPressAndKeyIsAnnounced) {
    Note(Loop::Get().AnyButtonPressed, "any");
    Input::KeyPressed().Add(&_owner, [this](int key) { _record.emplace_back(1, static_cast<char>(key)); });
    TapAt({1, 1});
    Input::PressKey('0');
    // The tap on an empty spot gives the first "any". The key gives the second, which comes before
    // the handler of the key itself.
    EXPECT_EQ(TakeRecord(), (Strings{"any", "any", "0"}));
}

TEST_F(ControlTest, DataWiresAButtonThroughAGameEventToAView) {
    // "Go" sends Open, and the listener answers by showing "Menu" and hiding "Go"; Close hides
    // "Menu" again. No code connects them.
    Build(R"([{"name": "Go", "components": {"Button": {"sends": "Open"}}},
              {"name": "Menu", "active": false, "components": {"View": {}}},
              {"components": {"GameEventListener": {"on": {"Open": {"shows": ["Menu"], "hides": ["Go"]},
                                                           "Close": {"hides": ["Menu"]}}}}}])");
    View& menu = *View::Find("Menu");
    Note(menu.ShowFinished, "shown");
    Note(menu.HideFinished, "hidden");
    Tap("Go");
    EXPECT_FALSE(Object("Go").IsActive());
    EXPECT_TRUE(menu.IsVisible());
    RunFor(1s);

    // Shown again half-way out, it turns back.
    GameEvents::Send("Close");
    Step(3);
    menu.Show();
    RunFor(1s);
    GameEvents::Send("Close");
    RunFor(1s);
    // The hide that was turned back never finishes, so it adds a second "shown" and no "hidden";
    // the one "hidden" comes from the last Close.
    EXPECT_EQ(TakeRecord(), (Strings{"shown", "shown", "hidden"}));
    EXPECT_FALSE(menu.Object().IsActive());
}

TEST_F(ControlTest, ASwitchFlipsAndOneTabIsAlwaysOn) {
    // The group ".." names the parent, which A and B share, so turning one on turns the other off.
    Build(R"([{"name": "Switch", "components": {"RectTransform": {"size": 100}, "Toggle": {"whenOn": "Mark"}},
               "children": [{"name": "Mark"}]},
              {"name": "A", "position": [0, 200],
               "components": {"RectTransform": {"size": 100}, "Toggle": {"group": "..", "isOn": true}}},
              {"name": "B", "position": [0, 400],
               "components": {"RectTransform": {"size": 100}, "Toggle": {"group": ".."}}}])");
    for (const std::string name : {"Switch", "A", "B"}) {
        // The handler outlives the loop variable, so it has to hold its own copy of the name.
        Get<Toggle>(name).ValueChanged.Add(&_owner, [=, this](bool on) { _record.push_back(name + (on ? "+" : "-")); });
    }
    EXPECT_FALSE(Object("Mark").IsActive());
    Tap("Switch");
    EXPECT_TRUE(Object("Mark").IsActive());
    for (const char* name : {"A", "B", "B", "Switch"}) {
        Tap(name);
    }
    // A is on already, so its tap reports nothing, and neither does the second tap on B. Between
    // them A reports that it went off before B reports that it went on.
    EXPECT_EQ(TakeRecord(), (Strings{"Switch+", "A-", "B+", "Switch-"}));
}

TEST_F(ControlTest, ABarReportsEachChangeAndLandsExactlyOnItsTarget) {
    Build(R"([{"name": "Bar", "components": {"Progressor": {"max": 7, "fill": "Fill"}, "Slider": {}},
               "children": [{"name": "Fill", "components": {"RectTransform": {}}}]}])");
    Progressor& bar = Get<Progressor>("Bar");
    std::vector<float> values;
    bar.ValueChanged.Add(&_owner, [&](float value) { values.push_back(value); });
    bar.SetValue(-1);
    bar.SetValue(0.67f);
    // The -1 is clamped to the minimum and reported as 0.
    EXPECT_THAT(values, testing::ElementsAre(0, 0.67f));

    // With game time stopped, the animation must move by real time.
    Time::SetScale(0);
    bar.SetAnimated(true);
    for (int frame = 0; frame < 40; ++frame) {
        // Setting the same target in each frame must not restart the animation, or the bar would
        // keep creeping and not arrive within the 40 frames.
        bar.SetValue(3.5f);
        Step();
    }
    EXPECT_GT(values.size(), 10);
    EXPECT_EQ(values.back(), 3.5f);
    // 3.5 of 7 is one half, so the fill ends at pixel 270 of 540.
    EXPECT_THAT(Edges("Fill"), testing::ElementsAre(0, 0, 270, 960));

    Input::PressPointer({100, 100});
    // The pointer goes far past the right edge of the screen, and the value stops at the maximum
    // of 7.
    Input::MovePointer({900, 100});
    RunFor(1s);
    EXPECT_EQ(bar.Value(), 7);
}

TEST_F(ControlTest, TwoViewsOfABarNeverShowAcrossEachOther) {
    Build(R"([{"name": "Bar", "components": {"Progressor": {"fadesIn": "In", "fadesOut": "Out"}},
               "children": [{"name": "In", "components": {"CanvasGroup": {}}},
                            {"name": "Out", "components": {"CanvasGroup": {}}}]}])");
    struct Case {
        float value, in, out;
    };
    // With both groups the one fading out is gone at one half, where the other begins: 0.25 gives
    // out 1 - 2 * 0.25 = 0.5, and 0.75 gives in 2 * 0.75 - 1 = 0.5. A group with alpha 0 is also
    // made inactive.
    for (const Case& c : {Case{0, 0, 1}, Case{0.25f, 0, 0.5f}, Case{0.5f, 0, 0}, Case{0.75f, 0.5f, 0}, Case{1, 1, 0}}) {
        Get<Progressor>("Bar").SetValue(c.value);
        EXPECT_FLOAT_EQ(Get<CanvasGroup>("In").Alpha(), c.in) << c.value;
        EXPECT_FLOAT_EQ(Get<CanvasGroup>("Out").Alpha(), c.out) << c.value;
        EXPECT_EQ(Object("In").IsActive(), c.in > 0) << c.value;
        EXPECT_EQ(Object("Out").IsActive(), c.out > 0) << c.value;
    }

    // With one group alone, it follows the value all the way.
    Build(R"([{"name": "Tile", "components": {"Progressor": {"fadesIn": "Selection"}},
               "children": [{"name": "Selection", "components": {"CanvasGroup": {}}}]}])");
    Get<Progressor>("Tile").SetValue(0.25f);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("Selection").Alpha(), 0.25f);
}

TEST_F(ControlTest, ACountdownRunsDownInGameTime) {
    Time::SetScale(0);
    Build(R"([{"name": "Bar", "components": {"Progressor": {"countdown": 2}}}])");
    RunFor(5s);
    // Five seconds at scale 0 are no game time, so the bar is still full.
    EXPECT_EQ(Get<Progressor>("Bar").Value(), 1);
    Time::SetScale(2);
    // 1.1 seconds at scale 2 are 2.2 seconds of game time, just past the countdown of 2.
    RunFor(1.1s);
    EXPECT_EQ(Get<Progressor>("Bar").Value(), 0);
}

} // namespace
} // namespace Engine
