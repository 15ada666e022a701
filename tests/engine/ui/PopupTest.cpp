/*
 * Shows popups that are packed as JSON and checks the order of their events, the queue, closing,
 * and what a scene load drops. A probe component on each popup writes its start and its four show
 * and hide events into the record of the test, which compares them with an expected sequence.
 * Popups begin and animate with the frames, so the number of frames run between two calls decides
 * which stage a call meets. A Ref to a popup turns false once the popup is gone, and this is how
 * the tests see that it was destroyed.
 */
#include "engine/ui/Popup.h"

#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTest.h"

namespace Engine {
namespace {

/// Hangs its actions on the popup at its first frame, as the game's popups do.
class PopupProbe : public Component {
public:
    // The handlers are added at the first frame and not at creation, so an event raised before
    // that frame would go unrecorded.
    void Start() override {
        Popup& popup = *Object().Get<Popup>();
        record->push_back("start");
        popup.ShowStarted.Add(this, [this] { record->push_back("showing"); });
        popup.ShowFinished.Add(this, [this] { record->push_back("shown"); });
        popup.HideStarted.Add(this, [this] { record->push_back("hiding"); });
        popup.HideFinished.Add(this, [this] { record->push_back("hidden"); });
    }

    // It points at the probe's own list until Open redirects it, so it is valid from the moment
    // the probe is created.
    std::vector<std::string>* record = &_unheard;

private:
    std::vector<std::string> _unheard;
};

// The registration lets the JSON of a popup name the component.
ENGINE_COMPONENT(PopupProbe);

class PopupTest : public Testing::UiTest {
protected:
    PopupTest() {
        for (const char* name : {"Win", "Prize", "Gift"}) {
            PackPopup(name);
        }
    }

    void PackPopup(std::string_view name, std::string_view fields = "{}") {
        // The body is full of braces, which fmt would read as its own fields, so FIELDS is filled
        // in by plain replacement.
        Pack(fmt::format("popups/{}.json", name), ReplaceAll(R"({
            "components": {"Canvas": {"order": 1000}, "Popup": FIELDS, "PopupProbe": {}},
            "children": [{"name": "Close",
                          "components": {"RectTransform": {"size": 200}, "Button": {"closesPopup": true}}}]})",
                                                             "FIELDS", fields));
    }

    // The record is set after Show returns and still catches "start", because Start waits for the
    // first frame. The name must be that of a popup that loads, as the probe is used without a
    // check for null.
    Ref<Popup> Open(std::string_view name, PopupOptions options = {}) {
        PopupProbe* probe = Popup::Show<PopupProbe>(name, options);
        probe->record = &_record;
        return probe->Object().Get<Popup>();
    }

    static Strings Names(const std::vector<Popup*>& popups) {
        Strings names;
        for (const Popup* popup : popups) {
            names.push_back(popup->Name());
        }
        return names;
    }
};

TEST_F(PopupTest, HasItsFirstFrameBeforeShowingAndAnimatesWhileTheGameStandsStill) {
    Time::SetScale(0);
    const Ref<Popup> popup = Open("Win");
    EXPECT_EQ(TakeRecord(), Strings{});
    Step(3);
    EXPECT_EQ(TakeRecord(), (Strings{"start", "showing"}));
    RunFor(1s);
    popup->Hide();
    Step(3);
    EXPECT_EQ(TakeRecord(), (Strings{"shown", "hiding"}));
    RunFor(1s);
    EXPECT_EQ(TakeRecord(), Strings{"hidden"});
    EXPECT_FALSE(popup);
}

// The number is the count of frames before the hide: none, a few in the middle of the showing, or
// enough for it to finish. Even a popup hidden before its first frame gets its start, so its
// handlers are in place for both hide events.
TEST_F(PopupTest, AHideWinsAtAnyMomentAndRunsBothActionsOnce) {
    const std::pair<int, Strings> cases[] = {
        {0, {"start", "hiding", "hidden"}},
        {3, {"start", "showing", "hiding", "hidden"}},
        {60, {"start", "showing", "shown", "hiding", "hidden"}},
    };
    for (const auto& [frames, expected] : cases) {
        for (const auto first : {&Popup::Hide, &Popup::HideAtOnce}) {
            // Each pair of calls is tried, and the second must not repeat an event or stop the
            // first.
            for (const auto second : {&Popup::Hide, &Popup::HideAtOnce}) {
                const Ref<Popup> popup = Open("Win");
                Step(frames);
                (*popup.*first)();
                (*popup.*second)();
                RunFor(1s);
                EXPECT_EQ(TakeRecord(), expected) << frames;
                EXPECT_FALSE(popup);
            }
        }
    }
}

TEST_F(PopupTest, InstantShowingAndHidingTakeNoTime) {
    const Ref<Popup> popup = Open("Win", {.instant = true});
    Step();
    popup->HideAtOnce();
    // No frame runs between HideAtOnce and this check, so the hide events are raised inside that
    // call.
    EXPECT_EQ(TakeRecord(), (Strings{"start", "showing", "shown", "hiding", "hidden"}));
    EXPECT_EQ(Popup::Find("Win"), nullptr);
}

TEST_F(PopupTest, AQueuedPopupOpensOverTheRestAndWaitsOnlyForTheQueue) {
    Open("Win");
    const Ref<Popup> prize = Open("Prize", {.queued = true});
    const Ref<Popup> gift = Open("Gift", {.queued = true});
    Strings queueWhenHidden;
    // The handler looks at the queue while "Prize" is finishing; it is still listed then, ahead of
    // "Gift".
    prize->HideFinished.Add(&_owner, [&] { queueWhenHidden = Names(Popup::Queue()); });
    RunFor(1s);
    EXPECT_EQ(Names(Popup::Visible()), (Strings{"Win", "Prize"}));
    EXPECT_FALSE(gift->Object().IsActive());

    // The three close buttons lie on one spot.
    for (const Strings& left : {Strings{"Win", "Gift"}, Strings{"Win"}, Strings{}}) {
        // "Win" stays open until the last round, so its button can be used for the position each
        // time. The tap itself lands on the topmost popup: "Prize", then "Gift", then "Win".
        Tap("Win/Close");
        RunFor(1s);
        EXPECT_EQ(Names(Popup::Visible()), left);
    }
    EXPECT_EQ(queueWhenHidden, (Strings{"Prize", "Gift"}));
}

TEST_F(PopupTest, TheQueueMovesOnPastPopupsThatWereDestroyedOrHiddenWhileWaiting) {
    const Ref<Popup> first = Open("Win", {.queued = true});
    const Ref<Popup> second = Open("Prize", {.queued = true});
    Open("Gift", {.queued = true});
    RunFor(1s);
    TakeRecord();
    // "Prize" is still waiting behind "Win", so it goes from its start straight to hiding without
    // being shown.
    second->Hide();
    RunFor(1s);
    EXPECT_EQ(TakeRecord(), (Strings{"start", "hiding", "hidden"}));
    // A destroyed popup does not go through a hide, yet the queue has to pass on to "Gift".
    first->Object().Destroy();
    RunFor(1s);
    EXPECT_EQ(Names(Popup::Visible()), Strings{"Gift"});
}

TEST_F(PopupTest, ClosesByDataAfterTheActionOfCodeAndThenTakesNoInput) {
    Build(R"([{"name": "Below", "components": {"Button": {}}}])");
    Note(Get<Button>("Below").PointerDown, "below");
    Open("Win");
    RunFor(1s);
    TakeRecord();
    // SetAction on the next line takes the place of this handler, so "replaced" must not appear in
    // the record; the closing that comes from the data stays.
    Note(Get<Button>("Close").PointerDown, "replaced");
    Get<Button>("Close").SetAction(&_owner, [this] { _record.push_back("action"); });

    // The open popup keeps this tap from the button below. The same tap reaches it at the end,
    // once the popup is hidden.
    TapAt({10, 10});
    Tap("Close");
    // The second tap meets a popup that is already hiding, so the action does not run twice.
    Tap("Close");
    RunFor(1s);
    TapAt({10, 10});
    EXPECT_EQ(TakeRecord(), (Strings{"action", "hiding", "hidden", "below"}));
}

TEST_F(PopupTest, AClosingButtonStillDeliversItsClick) {
    Open("Win");
    RunFor(1s);
    TakeRecord();
    Note(Get<Button>("Close").Clicked, "click");
    Tap("Close");
    // The click has to arrive before the hiding starts, because a popup that is hiding takes no
    // input.
    EXPECT_EQ(TakeRecord(), (Strings{"click", "hiding"}));
}

TEST_F(PopupTest, OnlyASingleModeLoadDropsPopupsAndOnlyThoseThatDoNotSurviveIt) {
    PackPopup("Shutter", R"({"survivesSceneLoad": true})");
    Pack("scenes/Start.json", R"({"objects": []})");
    Pack("scenes/Lobby.json", R"({"objects": []})");
    Scenes::Load("Start");
    const Ref<Popup> win = Open("Win");
    Open("Prize", {.queued = true});
    Open("Gift", {.queued = true});
    Open("Shutter");
    // Neither an additive load nor the unloading of a scene may touch the popups. "Gift" is
    // missing from the visible ones just because it waits behind "Prize".
    Scenes::Load("Lobby", LoadMode::Additive);
    Scenes::UnloadAsync("Start");
    RunFor(1s);
    EXPECT_EQ(Names(Popup::Visible()), (Strings{"Win", "Prize", "Shutter"}));

    Scenes::Load("Start");
    RunFor(1s);
    EXPECT_EQ(Names(Popup::Visible()), Strings{"Shutter"});
    // The waiting "Gift" is dropped as well; left in the queue, it would open over the new scene.
    EXPECT_THAT(Popup::Queue(), testing::IsEmpty());
    EXPECT_FALSE(win);
}

TEST_F(PopupTest, ANoticeLetsInputThroughAndHidesByItself) {
    PackPopup("Notice", R"({"modal": false, "hideAfter": 2})");
    const Ref<Popup> notice = Open("Notice");
    RunFor(2s);
    // Two seconds after the opening it is still shown, and one more second has to cover the rest
    // of the wait and the hiding.
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(Screen::ObjectAt({10, 10}), nullptr);
    RunFor(1s);
    EXPECT_FALSE(notice);
}

TEST_F(PopupTest, AMissingOrMalformedPopupIsLoggedAndLeavesNothingBehind) {
    Pack("popups/Plain.json", "{}");
    Pack("popups/Broken.json", "{");
    // "Absent" has no file, "Plain" is valid JSON without a Popup, and "Broken" does not parse.
    // They are asked for as queued, since a failed one left in the queue would hold up those
    // behind it.
    for (const std::string name : {"Absent", "Plain", "Broken"}) {
        EXPECT_EQ(Popup::Show(name, {.queued = true}), nullptr);
        EXPECT_TRUE(Logged().Contains("popups/" + name + ".json")) << name;
    }
    EXPECT_THAT(Popup::Queue(), testing::IsEmpty());
}

} // namespace
} // namespace Engine
