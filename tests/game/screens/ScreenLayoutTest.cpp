/*
 * These tests lay out real screens and measure them, for texts that overflow their boxes and for
 * spacing that shifts when the content or the screen height changes. The parameterised tests run
 * in two languages and at two heights, set before the launch, while the two fixed fixtures compare
 * one popup with itself in two states. Measurements are taken in screen pixels after a paint, and
 * the spacing may differ by one pixel.
 */
#include "engine/core/Settings.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Control.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/PrefsKeys.h"
#include "tests/game/GameTest.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Tamberlo::Game {
namespace {

// Runs on one line share a baseline, so the distinct rounded heights are the lines. Heights of
// 10.2, 34.1 and 9.8 become 10, 34 and 10, sort to 10, 10, 34 and count as 2. Sorting is needed
// because unique drops only equal neighbours. No runs give 0.
std::size_t CountLines(const std::vector<Engine::TextRun>& runs) {
    std::vector<float> baselines(runs.size());
    std::ranges::transform(runs, baselines.begin(),
                           [](const Engine::TextRun& run) { return std::round(run.centre.y); });
    std::ranges::sort(baselines);
    return std::ranges::distance(baselines.begin(), std::ranges::unique(baselines).begin());
}

/// The texts below an object that break onto more lines than their box holds, and are squeezed to fit.
std::vector<std::string> SqueezedTexts(const Engine::GameObject& root) {
    Engine::Screen::Paint(); // Sets each text in its box.
    std::vector<std::string> squeezed;
    for (const Engine::Text* text : root.GetAllInChildren<Engine::Text>()) {
        const Engine::TextBox& box = text->Box();
        // A copy, so that switching the wrapping off leaves the text's own box as it is.
        Engine::TextBox unbroken = box;
        unbroken.wrap = false;
        // Both conditions must hold. Line breaks written in the text appear in both counts, so
        // they alone never list it, and a text that wraps but still fits is fine too. In a box 40
        // high, a wrapped text measuring 40.4 passes and one measuring 40.6 is listed.
        if (CountLines(Engine::LayOutText(text->GetText(), box)) >
                CountLines(Engine::LayOutText(text->GetText(), unbroken)) &&
            Engine::MeasureText(text->GetText(), box).y > box.area.Height() + 0.5f) {
            squeezed.push_back(text->Object().Path() + ": " + text->GetText());
        }
    }
    return squeezed;
}

/// One language on one shape of screen.
struct Look {
    std::string language;
    int height;
};

// GoogleTest finds this function through the namespace of Look and uses it to describe the
// parameter of a failed test, as in "en at 540x960".
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.language << " at 540x" << look.height;
}

class ScreenLayoutTest : public Testing::GameTest, public testing::WithParamInterface<Look> {
protected:
    // The language and the size come before the launch, so the lobby is built for them from its
    // first frame.
    ScreenLayoutTest() {
        Engine::Settings::Set("device.language", GetParam().language);
        Engine::Screen::SetSize({540, GetParam().height});
        SetProgress(12);
        LaunchIntoLobby();
    }
};

/// Every popup but the failure's proxy, which only opens one of the others.
constexpr std::string_view Popups[] = {
    "PopupAdsFail1",       "PopupComingSoon",
    "PopupDailyReward",    "PopupDisconnect",
    "PopupFacebook",       "PopupFailCounterNew",
    "PopupFailCounterOld", "PopupFailFast",
    "PopupLevelLocked",    "PopupLogConsole",
    "PopupLoginFail",      "PopupMerge1",
    "PopupMerge2",         "PopupNewVersion",
    "PopupNoMoney",        "PopupNoSpace",
    "PopupOffer",          "PopupOptions",
    "PopupPolicy",         "PopupReceiveDailyReward",
    "PopupReceivePrize",   "PopupReceiveSecretCollectionItem",
    "PopupRobbery",        "PopupSecretCollection",
    "PopupShop",           "PopupShutter",
    "PopupStoreReview",    "PopupStory",
    "PopupStoryComplete",  "PopupStoryOffer",
    "PopupSubscription",   "PopupWin",
    "PopupWinStory",
};

TEST_P(ScreenLayoutTest, NoScreenSqueezesATextOntoMoreLinesThanItsBoxHolds) {
    EXPECT_THAT(SqueezedTexts(Object("LobbyView")), testing::IsEmpty());
    for (const std::string_view name : Popups) {
        Engine::Popup* popup = Engine::Popup::Show(name);
        ASSERT_TRUE(popup) << name;
        // The texts are measured once the popup has arrived. It is then hidden at once and a frame
        // is run, so that the next popup in the list does not open over this one.
        WaitForPopup(name);
        EXPECT_THAT(SqueezedTexts(popup->Object()), testing::IsEmpty()) << name;
        popup->HideAtOnce();
        Step();
    }
}

TEST_P(ScreenLayoutTest, TheCollectionHasOneNameOnItsButtonAndOnItsPopup) {
    // The label is read before the popup opens and compared as shown, without a fixed wording, so
    // the test holds in both languages.
    const std::string button = TextOf("LobbyView/Collection/Label");
    Tap("LobbyView/Collection");
    WaitForPopup("PopupSecretCollection");
    EXPECT_EQ(TextOf("PopupSecretCollection/Banner/Title"), button);
}

Engine::Rect OnScreen(const Engine::GameObject& object) {
    // The object's own area is carried through its transform to the screen, and the upright
    // rectangle around the result is taken.
    const Engine::Placement placement = Engine::Screen::PlacementOf(object);
    return placement.toScreen.Bounds(placement.area);
}

/// The rectangle around the objects on the screen, in pixels, with y down.
Engine::Rect AroundOnScreen(const std::vector<const Engine::GameObject*>& objects) {
    Engine::Screen::Paint();
    // The rectangle starts inside out, with its minimum at the far corner and its maximum at 0, so
    // the first object on the screen sets both. Objects spanning 20 to 100 and 60 to 300 give 20
    // to 300. An empty list leaves it inside out.
    Engine::Rect around{glm::vec2(Engine::Screen::Size()), glm::vec2(0)};
    for (const Engine::GameObject* object : objects) {
        around = {glm::min(around.min, OnScreen(*object).min), glm::max(around.max, OnScreen(*object).max)};
    }
    return around;
}

/// The empty bands that the controls below an object leave at the top and the bottom of the screen.
std::pair<float, float> BandsAroundControls(const Engine::GameObject& root) {
    std::vector<const Engine::GameObject*> controls;
    for (const Engine::Control* control : root.GetAllInChildren<Engine::Control>()) {
        controls.push_back(&control->Object());
    }
    const Engine::Rect around = AroundOnScreen(controls);
    // Controls from 40 to 900 on a screen 960 high give bands of 40 and 60. Without controls both
    // bands come out as the full height.
    return {around.min.y, Engine::Screen::Size().y - around.max.y};
}

/// How far the active items of a column keep from the top and the bottom of the frame around it.
std::pair<float, float> MarginsInFrame(const Engine::GameObject& column, const Engine::GameObject& frame) {
    std::vector<const Engine::GameObject*> items;
    for (const auto& item : column.Children()) {
        // A hidden item still has a place in the column's children, and counting it would stretch
        // the rectangle beyond what the player sees.
        if (item->IsActive()) {
            items.push_back(item.get());
        }
    }
    const Engine::Rect around = AroundOnScreen(items);
    // With a frame from 200 to 700 and items from 230 to 660 the margins are 30 and 40. A negative
    // margin means that an item sticks out of the frame.
    return {around.min.y - OnScreen(frame).min.y, OnScreen(frame).max.y - around.max.y};
}

using WinPopupLayoutTest = Testing::GameTest;
using SettingsLayoutTest = Testing::GameTest;

TEST_F(SettingsLayoutTest, TheFrameFitsItsRowsWithOrWithoutTheSignInButton) {
    std::vector<std::pair<float, float>> margins;
    // An empty id means signed out, which shows the sign-in button, and a filled one hides it.
    // Each pass restarts and stores the id before the launch, so margins[0] belongs to the longer
    // popup and margins[1] to the shorter.
    for (const std::string_view signedInAs : {"", "1234"}) {
        Restart();
        PlayerPrefsHelper::SetString(PrefsKeys::FB_ID_KEY, signedInAs);
        SetProgress(12);
        LaunchIntoLobby();
        Tap("LobbyView/Settings");
        WaitForPopup("PopupOptions");
        EXPECT_EQ(IsActive("PopupOptions/Login"), signedInAs.empty());
        margins.push_back(MarginsInFrame(*Object("PopupOptions/Vibration").Parent(), Object("PopupOptions/Frame")));
    }
    EXPECT_NEAR(margins[1].first, margins[0].first, 1);
    EXPECT_NEAR(margins[1].second, margins[0].second, 1);
}

TEST_F(WinPopupLayoutTest, KeepsItsBandsOnATallerScreen) {
    SetProgress(12);
    LaunchIntoLobby();
    Engine::Popup* popup = Engine::Popup::Show("PopupWin");
    WaitForPopup("PopupWin");
    const auto bands = BandsAroundControls(popup->Object());
    // The popup stays open while the screen grows. The second measurement paints again, so it sees
    // the new height, and a band of 40 may become 39 to 41 but must not take a share of the added
    // pixels.
    Engine::Screen::SetSize({540, 1170});
    const auto taller = BandsAroundControls(popup->Object());
    EXPECT_NEAR(taller.first, bands.first, 1);
    EXPECT_NEAR(taller.second, bands.second, 1);
}

// The last argument names the instances, such as en960. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Looks, ScreenLayoutTest,
                         testing::Values(Look{"en", 960}, Look{"ru", 960}, Look{"en", 1170}, Look{"ru", 1170}),
                         [](const auto& look) { return fmt::format("{}{}", look.param.language, look.param.height); });

} // namespace
} // namespace Tamberlo::Game
