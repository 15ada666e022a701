/*
 * Runs tweens that write into the fixture's own fields, then checks the value, the completion
 * count and the log. Sweep() gives a one-second tween from 10 to 20 tied to an owner, and the
 * cases add calls, waits and loops to it. Some cases advance a tween by its own Step() with exact
 * times, others let the fixture's frames drive it.
 */
#include "engine/animation/Tween.h"

#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    TweenTest() : EngineTest(Packed::Empty) {}

    Tween Sweep(Ease ease = Ease::Linear) {
        return Tween(&*_owner)
            .To(
                10, 20, 1s, [this](float value) { _value = value; }, ease)
            .OnComplete([this] { ++_completions; });
    }

    std::optional<Owner> _owner{std::in_place};
    float _value = 0;
    int _completions = 0;
};

TEST_F(TweenTest, EveryEaseLeavesItsStartAndArrivesWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutElastic); ++index) {
        Tween tween = Sweep(static_cast<Ease>(index));
        tween.Step(1ms);
        EXPECT_NEAR(_value, 10, 0.1) << index;
        tween.Step(998ms);
        EXPECT_NEAR(_value, 20, 0.1) << index;
        tween.Step(1h);
        EXPECT_EQ(_value, 20) << index;
    }
    EXPECT_EQ(Eased(*EaseNamed("inOutCubic"), 0.25f), 0.0625f);
    EXPECT_GT(Eased(*EaseNamed("outBack"), 0.7f), 1);
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
    std::vector<float> seen;
    Tween tween = Sweep().Call([&] { seen.push_back(_value); }).Wait(1s).Loop(3);
    // One round takes 2 s, the sweep and the wait. 4.5 s cover two rounds, each with its call at
    // 20, and half of the third sweep, which gives 15.
    tween.Step(4.5s);
    EXPECT_THAT(seen, testing::ElementsAre(20, 20));
    EXPECT_FLOAT_EQ(_value, 15);
    tween.Step(1h);
    tween.Step(1h);
    EXPECT_EQ(seen.size(), 3);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, LoopsBackAndForthUntilPausedOrKilled) {
    Tween tween = Sweep().Loop(Tween::Forever, true);
    // Frames last 1/60 s, so 75 of them are 1.25 s: up to 20 in the first second, then a quarter
    // of the way back to 17.5.
    Step(75);
    EXPECT_NEAR(_value, 17.5, 0.01);
    tween.Pause();
    Step(100);
    tween.Resume();
    Step(60);
    EXPECT_NEAR(_value, 12.5, 0.01);
    tween.Kill();
    Step(10);
    EXPECT_NEAR(_value, 12.5, 0.01);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, OnlyRealTimeIgnoresTheTimeScale) {
    Time::SetScale(0);
    const Tween frozen = Sweep();
    const Tween real = Sweep().InRealTime();
    RunFor(1.1s);
    EXPECT_TRUE(frozen.IsActive());
    EXPECT_FALSE(real.IsActive());
}

TEST_F(TweenTest, EndsWithItsOwnerOrOnAnExceptionAndNeverHangs) {
    const Tween failing = Sweep().Call([] { throw std::runtime_error("boom"); });
    const Tween timeless = Tween(&*_owner).Call([] {}).Loop(Tween::Forever);
    RunFor(2s);
    EXPECT_FALSE(failing.IsActive() || timeless.IsActive());
    EXPECT_EQ(Logged().Count("boom"), 1);

    // The owner goes in the middle of the sequence, so neither the next call nor the completion
    // may follow.
    Sweep().Call([this] { _owner.reset(); }).Call([this] { _value = -1; });
    RunFor(2s);
    EXPECT_EQ(_value, 20);
    EXPECT_EQ(_completions, 0);
}

} // namespace
} // namespace Engine
