/*
 * Plays the two-stage fixture level through right, wrong and paid choices, and checks the story
 * events, the picture on each button, the coins and the ways back from a failure. Choices go
 * through the fixture's Choose, which waits until the story offers a button that takes input, so a
 * test reads as a list of decisions. Coins are set after the launch and before the choice that
 * fails, since the fail popup's offer depends on them.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Popup.h"
#include "game/core/Currency.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsHelper.h"
#include "game/level/flow/LevelController.h"
#include "game/level/flow/LevelScene.h"
#include "game/meta/collection/Quests.h"
#include "game/meta/collection/SecretCollectionController.h"
#include "tests/game/level/LevelTest.h"

namespace Tamberlo::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LevelPlayTest : public LevelTest {
protected:
    static std::string_view PictureOn(const std::string& button) {
        return Object("Choices/" + button + "/Picture").Get<Engine::Image>()->GetPicture().Name();
    }

    static int FlawlessLevels() { return SecretCollectionController::Instance().GetValue(Quests::PerfectLevels); }

    // Leaves the game with stage 1 done, stage 2 failed and the fail popup open. The popup's name
    // has to match the remote settings, or the wait runs out.
    void FailTheSecondStage(int coins, std::string_view popup = "PopupFailCounterOld") {
        Play(7);
        Currency::Instance().Set(coins, false);
        Choose(ChooseType::CORRECT);
        Choose(ChooseType::WRONG);
        WaitForPopup(popup);
    }

    // Call this while the failed level is still loaded. Later, the reference would hold the new
    // scene and the first wait would never end in success.
    void ExpectARestart() {
        const Engine::Ref<Engine::Scene> before = FindLevelScene();
        ASSERT_TRUE(RunUntil([&] { return !before; }));
        ASSERT_TRUE(WaitForLevel(7));
        EXPECT_EQ(LevelController::CurrentStage(), 1);
        // Half a second on, the choices must still be hidden: the restart begins before the first
        // decision, not at it.
        RunFor(500ms);
        EXPECT_FALSE(IsActive("Choices"));
    }
};

TEST_F(LevelPlayTest, TheStoryFollowsTheChoicesAndTheLastTapBooksTheWin) {
    Play(7);
    Choose(ChooseType::WRONG);
    WaitForPopup("PopupFailFast");
    EXPECT_TRUE(IsActive("Stage1/Failed"));
    Choose(ChooseType::CORRECT);
    Choose(ChooseType::CORRECT);
    // The progress is checked right after the last press, before the win popup is awaited, so the
    // win is booked by the tap and not by the popup.
    EXPECT_EQ(GameState::Instance().LastOpenedLevel(), 8);
    EXPECT_FALSE(IsActive("Stage1/Failed"));
    EXPECT_TRUE(IsActive("Stage1/Done"));

    WaitForPopup("PopupWin");
    // The list follows the path taken: the fail branch with Slip, the correct branch, the exit
    // with Leave and Follow, then stage 2. Launch is missing because it belongs to the ad branch,
    // and the jump markers themselves are not sent.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("show_bubble_1", "ButtonsShow", "OnBtnFail", "Slip", "OnLevelEventEnd", "ButtonsHide",
                            "ShowFail", "ButtonsShow", "OnBtnCorrect", "OnLevelEventEnd", "ButtonsHide", "Leave",
                            "Follow", "ButtonsShow", "OnBtnCorrect", "OnLevelEventEnd", "ButtonsHide", "ShowWinPopup"));
    EXPECT_EQ(Currency::Instance().Count(), 50);
    // The wrong choice at the start costs the flawless count, although the level was won.
    EXPECT_EQ(FlawlessLevels(), 0);
    EXPECT_FALSE(IsActive("LevelCanvas/Progress"));
}

TEST_F(LevelPlayTest, EachStageLaysOutItsChoicesAndATapLocksThem) {
    Play(7);
    Tap("Choices/Left");
    // Stage 1 has its correct picture on the left and no ad variant, so no third button. Stage 2
    // does not set isLeftCorrect, which puts the correct picture on the right.
    EXPECT_EQ(PictureOn("Left"), "🪜");
    EXPECT_FALSE(IsActive("Choices/Bought"));
    EXPECT_FALSE(Object("Choices/Right").Get<Engine::Button>()->TakesInput());
    EXPECT_FALSE(IsActive("Progress/Stage3"));

    Tap("Choices/Right");
    EXPECT_EQ(PictureOn("Right"), "🧀");
    EXPECT_TRUE(IsActive("Choices/Bought/AdIcon"));
    EXPECT_EQ(FlawlessLevels(), 1);
}

TEST_F(LevelPlayTest, AChoiceBoughtOnceNeedsNoVideoAgain) {
    // Level 7 plays bundle 2007, and the ad choice is in stage 2, hence action_2007_2. The number
    // 3 is dropped when the list is read, and the choice is added again on use, so the saved list
    // holds it twice.
    PlayerPrefsHelper::SetString("usedAdVariants", R"([3, "action_2007_2"])");
    Play(7);
    Choose(ChooseType::CORRECT);
    Choose(ChooseType::AD);
    EXPECT_FALSE(IsActive("Choices/Bought/AdIcon"));
    WaitForPopup("PopupWin");
    EXPECT_THAT(TakeEvents(), Contains("Launch"));
    EXPECT_EQ(PlayerPrefsHelper::GetString("usedAdVariants"), R"(["action_2007_2","action_2007_2"])");
}

TEST_F(LevelPlayTest, ABubbleStaysReadableOnAMirroredBoneAndTheCameraFollowsOnCue) {
    Play(7);
    ASSERT_TRUE(RunUntil([] { return IsActive("SpeechBubble"); }));
    Step(2);
    EXPECT_LT(Object("SpeechBubble").Local().scale.x, 0);
    // The first column of the matrix is the text's x axis in the world. Positive means that the
    // words read left to right although the bubble itself is flipped.
    EXPECT_GT(Object("SpeechBubble/Words").LocalToWorld()[0][0], 0);
    RunFor(5s);
    EXPECT_FALSE(IsActive("SpeechBubble"));
    // The story is still looping at its first decision, before the Follow event at 6.2 seconds, so
    // the camera has not moved.
    EXPECT_EQ(Object("Camera").WorldPosition(), glm::vec2(-3, 0));

    Win();
    EXPECT_NEAR(Object("Camera").WorldPosition().x, Object("Character").WorldPosition().x, 0.5);
    EXPECT_GT(Object("Camera").WorldPosition().x, 3);
}

TEST_F(LevelPlayTest, ExactlyThePriceBuysTheFailedStageBack) {
    FailTheSecondStage(200);
    EXPECT_EQ(TextOf("MoneyContinue"), "200");
    Tap("MoneyContinue");
    EXPECT_EQ(Currency::Instance().Count(), 0);
    // Long enough for a countdown still running to restart the level, which would put the stage
    // back to 1.
    RunFor(30s); // The countdown has gone with its popup.
    EXPECT_EQ(LevelController::CurrentStage(), 2);
    EXPECT_FALSE(IsActive("Stage2/Failed"));
    Win();
}

TEST_F(LevelPlayTest, WithoutTheCoinsTheCountdownRestartsTheLevel) {
    FailTheSecondStage(199);
    EXPECT_FALSE(IsActive("MoneyContinue"));
    ExpectARestart();
    EXPECT_EQ(Currency::Instance().Count(), 199);
}

TEST_F(LevelPlayTest, CoinsThatHaveGoneMeanwhileFreezeTheCountdownUnderTheOffer) {
    FailTheSecondStage(200);
    // The button was offered for 200 coins, so the tap has to check the balance again.
    Currency::Instance().Set(10, false);
    Tap("MoneyContinue");
    WaitForPopup("PopupNoMoney");
    RunFor(30s);
    EXPECT_TRUE(Engine::Popup::Find("PopupFailCounterOld"));
    EXPECT_EQ(Currency::Instance().Count(), 10);
}

TEST_F(LevelPlayTest, TheNewFailPopupWaitsForThePlayer) {
    SetRemoteConfig({{"ad_algorithm", 2}});
    FailTheSecondStage(0, "PopupFailCounterNew");
    // The old popup restarts the level by itself within such a wait; this one must not.
    RunFor(60s);
    Object("PopupFailCounterNew/Restart").Get<Engine::Button>()->Press();
    ExpectARestart();
}

} // namespace
} // namespace Tamberlo::Game
