/*
 * Exercises the runtime helpers one by one: event dispatch, log lines, a frame-driven timer, the
 * main thread queue, dictionary conversions and timestamps. The tests on the engine fixture move
 * its clock and frames themselves, through Advance and Step, so stamps and frame numbers can be
 * compared exactly. The conversion and timestamp tests need no engine and run without the fixture.
 */
#include "framework/services/runtime/DictionaryUtility.h"
#include "framework/services/runtime/EngineLogger.h"
#include "framework/services/runtime/Events.h"
#include "framework/services/runtime/FrameRateDrivenTimer.h"
#include "framework/services/runtime/MainThreadRunner.h"
#include "framework/services/runtime/TimestampUtil.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Framework {
namespace {

using Engine::Json;
using Runtime = Testing::EngineTest;

TEST_F(Runtime, AListenerAddedTwiceHearsOnceAndOnlyItsOwnEventType) {
    struct Shop : Engine::Owner {
        void OnPurchase(const PurchaseSucceededEvent& event) { heard += event.ProductId; }
        std::string heard;
    } shop;
    EventDispatcher::AddListener<PurchaseSucceededEvent>(&shop, &Shop::OnPurchase);
    // A second registration of the same owner and method must add nothing. If it did, one dispatch
    // would leave "aa", and the single removal below might leave one copy behind to hear "b".
    EventDispatcher::AddListener<PurchaseSucceededEvent>(&shop, &Shop::OnPurchase);
    EventDispatcher::Dispatch(PurchaseSucceededEvent{.ProductId = "a"});
    EventDispatcher::Dispatch(PurchaseFailedEvent{});
    EventDispatcher::RemoveListener<PurchaseSucceededEvent>(&shop, &Shop::OnPurchase);
    EventDispatcher::Dispatch(PurchaseSucceededEvent{.ProductId = "b"});
    EXPECT_EQ(shop.heard, "a");
}

TEST_F(Runtime, LoggersStampAndRouteTheirLines) {
    Clock().Advance(42ms);
    // Drops whatever was logged before, so that the line count below covers this logger alone.
    Logged().Clear();
    const EngineLogger logger("Ads");
    logger.Critical("{} left", 3);
    logger.Log(LogLevel::None, "silent");
    // With an exception attached, the line carries the exception's own text and a stack trace, and
    // the word "dropped" appears nowhere. The None line before it leaves no trace either, hence
    // two lines from three calls.
    logger.Log(LogLevel::Error, "dropped", std::make_exception_ptr(std::runtime_error("cause")));

    const auto lines = Logged().Lines();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "[2025-06-02 12:00:00.042 UTC] [Ads] 3 left");
    EXPECT_EQ(lines[0].type, Engine::LogType::Warning);
    EXPECT_EQ(lines[1].text, "Exception: cause");
    EXPECT_NE(lines[1].stackTrace, "");
}

TEST_F(Runtime, ATimerCountsNominalFramesAndDropsTheOvershoot) {
    Engine::Time::SetTargetFrameRate(60);
    std::vector<std::int64_t> frames;
    FrameRateDrivenTimer timer([&] { frames.push_back(Engine::Time::FrameCount()); });
    timer.Start();
    Step(30);
    // Neither the hour nor the second Start may disturb the count. A timer on elapsed time would
    // fire on the next frame, and one that restarted here would fire at 30 + 59 = 89 instead of
    // 59.
    Clock().Advance(1h);
    timer.Start();
    Step(90);
    // At this point 120 frames have passed and the timer has fired at 59 and 118. The round under
    // way still ends at 177, but no other follows: the next would fall on 236, well within the 320
    // frames stepped in all.
    timer.AutoReset = false;
    Step(200);
    EXPECT_THAT(frames, testing::ElementsAre(59, 118, 177));
}

TEST_F(Runtime, TheRunnerQueuesExceptFromInsideAQueuedAction) {
    MainThreadRunner runner;
    std::string order;
    runner.RunInMainThread([&] {
        // Already inside a queued action, so this runs on the spot and '1' comes before '2'. Were
        // it queued like the others, the order would be "231".
        runner.RunInMainThread([&] { order += '1'; });
        order += '2';
    });
    runner.RunInMainThread([&] { order += '3'; });
    EXPECT_EQ(order, "");
    Step();
    EXPECT_EQ(order, "123");
}

// Puts the value under a key of a fresh object and reads it back. The type of the fallback picks
// the conversion under test.
template <class T>
T ValueOf(const Json& stored, T fallback) {
    return DictionaryUtility::GetValue(Json{{"key", stored}}, "key", fallback);
}

TEST(DictionaryUtility, ConvertsWhatItCanAndThrowsOnTheRest) {
    // The fallback is the opposite of the expected answer in both loops, so a conversion that
    // merely gave it back would fail.
    for (const Json& stored : {Json("1"), Json(1), Json(true), Json("TRUE"), Json("0.5")}) {
        EXPECT_TRUE(ValueOf(stored, false)) << stored;
    }
    for (const Json& stored : {Json("0"), Json(0), Json(false), Json("false")}) {
        EXPECT_FALSE(ValueOf(stored, true)) << stored;
    }
    EXPECT_TRUE(ValueOf(nullptr, true));
    EXPECT_TRUE(ValueOf("", true));
    EXPECT_THROW(ValueOf("yes", true), std::invalid_argument);

    EXPECT_EQ(ValueOf("45", 0), 45);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ValueOf(2.5, 0), 2);
    EXPECT_EQ(ValueOf(3.5, 0), 4);
    EXPECT_EQ(ValueOf<std::string>(1.2, ""), "1.2");
    // Text with a fraction is refused although the number 2.5 is rounded. The next two are too
    // large for an int, and an array has no number in it.
    for (const Json& stored : {Json("4.5"), Json(1e30), Json(1LL << 40), Json::array()}) {
        EXPECT_THROW(ValueOf(stored, 0), std::invalid_argument) << stored;
    }
}

TEST(TimestampUtil, TruncatesTowardZeroAndRefusesWhatIsNoDate) {
    EXPECT_EQ(TimestampUtil::GetTimestamp(TimestampUtil::UnixEpoch + 1999ms), 1);
    // Rounding down would give -1 for half a second before the epoch.
    EXPECT_EQ(TimestampUtil::GetTimestamp(TimestampUtil::UnixEpoch - 500ms), 0);
    EXPECT_THROW(TimestampUtil::UtcDateTimeFromTimestamp(1LL << 60), std::out_of_range);
}

} // namespace
} // namespace Corvane::Framework
