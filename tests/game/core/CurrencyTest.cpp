/*
 * Compares the stored coin balance with the number on the lobby's counter. The two may differ: a
 * change is stored at once, while the counter runs towards it over about a second or waits to be
 * told. The fixture puts 100 coins in the prefs before the launch, because the game reads them as
 * it starts.
 */
#include "game/core/Currency.h"

#include "game/core/PlayerPrefsHelper.h"
#include "tests/game/GameTest.h"

#include <limits>
#include <string>

namespace Tamberlo::Game {
namespace {

class CurrencyTest : public Testing::GameTest {
protected:
    CurrencyTest() {
        SetProgress(2);
        PlayerPrefsHelper::SetInt("softCurrencyCount", 100);
        LaunchIntoLobby();
        RunFor(1s);
    }

    static int Shown() { return std::stoi(TextOf("CoinCounter/Amount")); }
};

TEST_F(CurrencyTest, GhostlyCoinsAreStoredAtOnceAndShownOnRequest) {
    Currency::Instance().AddGhostly(50, "Test");
    RunFor(2s);
    EXPECT_EQ(PlayerPrefsHelper::GetInt("softCurrencyCount"), 150);
    EXPECT_EQ(Shown(), 100);

    // Until this call the counter stays at 100, although 150 are already stored.
    Currency::Instance().UpdateUi();
    RunFor(1.1s);
    EXPECT_EQ(Shown(), 150);
}

TEST_F(CurrencyTest, TheCounterTurnsRoundFromTheNumberItShowsAlsoInAStoppedGame) {
    // With game time stopped, the counter can only move on real time.
    Engine::Time::SetScale(0);
    Currency::Instance().Add(1000, "Test");
    RunFor(500ms);
    const int midway = Shown();
    // Halfway from 100 to 1100 is 600, with room for the steps of single frames.
    EXPECT_NEAR(midway, 600, 100);

    Currency::Instance().Remove(1100, "Test");
    Step();
    // The count down begins at the number on display. Starting from the full balance would make
    // the counter jump to 1100 first.
    EXPECT_NEAR(Shown(), midway, 1);
    RunFor(1.1s);
    EXPECT_EQ(Shown(), 0);
    // What was spent is also added up under this key.
    EXPECT_EQ(PlayerPrefsHelper::GetInt("specialQuest6Value"), 1100);
}

TEST_F(CurrencyTest, AHugeBalanceDoesNotWrapRound) {
    constexpr int Most = std::numeric_limits<int>::max();
    Currency::Instance().Set(Most - 1, false);
    // The sum would exceed an int by 49, so the balance stops at the maximum.
    Currency::Instance().Add(50, "Test");
    RunFor(1.1s);
    EXPECT_EQ(Shown(), Most);
}

} // namespace
} // namespace Tamberlo::Game
