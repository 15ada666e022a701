/*
 * Opens the app's popups over the lobby and checks their effect on the rest of the game: the time
 * scale, stored settings, system sheets and level loading. Popups close over some time, so
 * WaitUntilGone runs the game until they have left. The shutter tests drive ShutterPopup through
 * EventController messages in place of a real level load.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Toggle.h"
#include "game/core/EventController.h"
#include "game/core/MainMessageBus.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/core/popups/ShutterPopup.h"
#include "tests/game/GameTest.h"
#include "tests/support/TrackerRecords.h"

#include <vector>

namespace Tamberlo::Game {
namespace {

using Engine::Popup;

class AppPopupsTest : public Testing::GameTest {
protected:
    /// A player in the lobby whose next level cannot be had offline.
    AppPopupsTest() {
        SetProgress(6);
        LaunchIntoLobby();
    }

    void WaitUntilGone(std::string_view popup) {
        ASSERT_TRUE(RunUntil([&] { return !Popup::Find(popup); }, 2s));
    }
};

TEST_F(AppPopupsTest, ThePolicyPopupHoldsTheGameAgainstALevelThatStartsBehindIt) {
    Popup::Show("PopupPolicy");
    WaitForPopup("PopupPolicy");
    // A level start would set the speed to 1.2, but the open popup must keep it at 0. The speed
    // isn't lost: it applies once the popup has gone.
    Bus().OnLevelStarted.Send();
    Step();
    EXPECT_EQ(Engine::Time::Scale(), 0);

    Tap("PopupPolicy/Accept");
    WaitUntilGone("PopupPolicy");
    Step();
    EXPECT_EQ(Engine::Time::Scale(), 1.2f);
}

TEST_F(AppPopupsTest, ClosingTheNoMoneyPopupLetsTheGameRunAgain) {
    Engine::Time::SetScale(0);
    Popup::Show("PopupNoMoney");
    Tap("PopupNoMoney/Close");
    WaitUntilGone("PopupNoMoney");
    // No level has started in this test, so the speed returns to 1 and not to the 1.2 of a level.
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(AppPopupsTest, TheSettingsRememberTheVibrationSwitch) {
    Tap("Settings");
    Tap("Vibration/Switch");
    // The default of 1 stands for a missing key, so reading 0 proves that the switch was stored.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("vibration", 1), 0);
    Tap("PopupOptions/Close");

    // The second opening must show the stored state, and it adds a second "Window shown" record,
    // which is why two are expected below.
    Tap("Settings");
    WaitForPopup("PopupOptions");
    EXPECT_FALSE(Object("Vibration/Switch").Get<Engine::Toggle>()->IsOn());
    EXPECT_EQ(TextOf("PopupOptions/Version"), "Ver. 1.0.0");
    EXPECT_EQ(TextOf("PopupOptions/UserId"), "");
    const auto shown = Testing::Has(R"({"type": "settingsPopUp"})");
    EXPECT_THAT(Testing::ProductEvents("Window shown"), testing::ElementsAre(shown, shown));
}

TEST_F(AppPopupsTest, TheUpdateAndLoginPromptsHandOverToTheSystem) {
    for (const auto& [popup, button, sheet] :
         {std::tuple{"PopupNewVersion", "Update", "SheetCopied"}, {"PopupFacebook", "Login", "SheetSignIn"}}) {
        Popup::Show(popup);
        Tap(fmt::format("{}/{}", popup, button));
        // Checked straight after the tap: the prompt must be gone at once, whereas the system's
        // sheet may take up to 2 s.
        EXPECT_FALSE(Popup::Find(popup));
        EXPECT_TRUE(RunUntil([&] { return IsActive(sheet); }, 2s)) << sheet;
    }
}

TEST_F(AppPopupsTest, TheShutterReportsAStallUnlessTheLevelStartsLoading) {
    RunFor(30s); // The fetch that the launch began has failed by now.
    std::vector<bool> failures;
    EventController::AddListener<EventMessage::OnCurrentLevelWebFail>(
        &Engine::PersistentOwner(), [&](bool isError) { failures.push_back(isError); });

    Popup::Show<ShutterPopup>("PopupShutter")->SetAsLevelLoadingShutter();
    RunFor(4s);
    // Each start of loading begins the wait anew. After 4 s and another 4.9 s nothing is reported,
    // although 8.9 s have passed in all; 0.3 s later, 5.2 s after the last start, the stall is
    // reported once, with isError false.
    EventController::Invoke<EventMessage::OnStartLoadCurrentLevel>();
    RunFor(4.9s);
    EXPECT_THAT(failures, testing::IsEmpty());
    RunFor(0.3s);
    EXPECT_THAT(failures, testing::ElementsAre(false));

    EventController::Invoke<EventMessage::OnStartLoadCurrentLevel>();
    // Once the level really loads, the watch ends for good: the start sent after it must not begin
    // a new wait, so ten seconds later there is still one report.
    EventController::Invoke<EventMessage::OnLoadLevelStarted>();
    EventController::Invoke<EventMessage::OnStartLoadCurrentLevel>();
    RunFor(10s);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(AppPopupsTest, AFullShutterWaitsForASceneToShow) {
    Popup::Show("PopupShutter");
    // The event alone must not take the shutter away, since nothing would be behind it. It goes
    // after a scene has loaded.
    EventController::Invoke<EventMessage::OnPopupComingSoonClosing>();
    RunFor(3s);
    EXPECT_TRUE(IsActive("PopupShutter"));

    Engine::Scenes::Load("LobbyScene");
    WaitUntilGone("PopupShutter");
}

} // namespace
} // namespace Tamberlo::Game
