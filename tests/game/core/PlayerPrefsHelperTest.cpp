/*
 * Drives the preference store through profile messages, simulated full disks and restarts. Values
 * are checked after Restart() where it matters that they reached the disk, since a value held in
 * memory would pass even if it was lost. Failed writes are seen through PopupNoSpace, whose Retry
 * button writes the lost values again.
 */
#include "game/core/PlayerPrefsHelper.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Popup.h"
#include "game/core/MainMessageBus.h"
#include "game/services/profile/Network.h"
#include "tests/game/GameTest.h"

#include <vector>

namespace Tamberlo::Game {
namespace {

using PlayerPrefsHelperTest = Testing::GameTest;

TEST_F(PlayerPrefsHelperTest, AProfileCanMakeAPayerButNeverUnmakesOne) {
    std::vector<bool> announced;
    Bus().OnPayerValueChanged.Receive.Add(&Engine::PersistentOwner(), [&](bool is) { announced.push_back(is); });
    Engine::GameObject::Create("Store").Add<PlayerPrefsHelper>();
    Step();
    EXPECT_EQ(Network::Existing(), nullptr);

    Bus().OnUserDataUpdated.Send({.isValid = true, .hasPaid = true});
    Bus().OnUserDataUpdated.Send({.isValid = true, .hasPaid = false});
    // The second profile says unpaid and must leave the payer state alone. SetPayer(true) then
    // repeats what already holds, so the listener still has a single entry.
    EXPECT_FALSE(Engine::Prefs::HasKey("live_payer"));
    PlayerPrefsHelper::SetPayer(true);
    EXPECT_THAT(announced, testing::ElementsAre(true));

    Restart();
    Engine::GameObject::Create("Store").Add<PlayerPrefsHelper>();
    Step();
    EXPECT_TRUE(PlayerPrefsHelper::IsPayer());
}

TEST_F(PlayerPrefsHelperTest, TheRetryStoresTheNewestValueOfEveryLostWrite) {
    PlayerPrefsHelper::SetInt("number", 1);
    SetDiskFull(true);
    // Three writes fail here, two of them to "number". They share one popup, and the retry must
    // store 3, not the 2 that failed first.
    PlayerPrefsHelper::SetInt("number", 2);
    PlayerPrefsHelper::SetBool("flag", true);
    PlayerPrefsHelper::SetInt("number", 3);
    EXPECT_EQ(Engine::Popup::Visible().size(), 1u);

    SetDiskFull(false);
    Tap("PopupNoSpace/Retry");
    SetDiskFull(true); // So that quitting cannot be what saves them.
    Quit();
    SetDiskFull(false);
    Restart();

    EXPECT_EQ(PlayerPrefsHelper::GetInt("number"), 3);
    EXPECT_TRUE(PlayerPrefsHelper::GetBool("flag"));
}

TEST_F(PlayerPrefsHelperTest, ADiskThatStaysFullWarnsOnceAMinute) {
    SetDiskFull(true);
    PlayerPrefsHelper::SetInt("number", 1);
    Tap("PopupNoSpace/Retry");
    // The retry fails as well, without a new popup. At 55 s the next failure is still silent; at
    // 55 + 5 = 60 s the popup may come again.
    RunFor(55s);
    PlayerPrefsHelper::SetInt("number", 2);
    EXPECT_FALSE(IsActive("PopupNoSpace"));

    RunFor(5s);
    EXPECT_FALSE(PlayerPrefsHelper::SaveTogether([] { PlayerPrefsHelper::SetInt("number", 3); }));
    EXPECT_TRUE(IsActive("PopupNoSpace"));
}

} // namespace
} // namespace Tamberlo::Game
