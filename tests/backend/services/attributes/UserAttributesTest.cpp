/*
 * Checks how the client's copy of the profile follows the server. GetAll fills the attributes,
 * SetValue changes one and opens a window of just under a second, and when the window ends the
 * gathered writes leave as one attr.setMulti, or as attr.set if there is a single one. The reply
 * then reaches the callback of each gathered write. Much here turns on when a write may be
 * skipped: the value must be unchanged, and the server must be known to hold it.
 */
#include "tests/backend/services/ContextTest.h"

namespace Corvane::Quorin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class UserAttributesTest : public ContextTest {
protected:
    // Logs in but does not load the profile, so a test has to call ReceiveProfile before its
    // writes are accepted.
    UserAttributesTest() { LogIn(); }

    // Loads a profile made of the given items. The request is taken off at the end, so that later
    // checks of TakeSent see writes alone. By default softCurrencyCount is listed without a value,
    // which still counts as known to the server.
    void ReceiveProfile(const std::string& items = R"({"key":"lastOpenedLevel","val":1},{"key":"softCurrencyCount"})") {
        Api().UserAttr.GetAll();
        Reply("ok", Parse(R"({"data":[)" + items + "]}"));
        TakeSent();
    }

    std::vector<std::string> SentAfterWindow() {
        // Longer than the window, so whatever was waiting has gone out by the time the requests
        // are taken.
        Skip(1s);
        return TakeSent();
    }

    auto Note(std::string name) {
        return
            [this, name](const std::string& errorCode, const auto&...) { _answers.push_back(name + " " + errorCode); };
    }

    // A reference to the module's own object, so the tests see what replies and pushes do to it.
    UserAttributes& _attributes = Api().UserAttr.UserAttributes;
    std::vector<std::string> _answers;
};

TEST_F(UserAttributesTest, TheProfileIsConvertedAndOneBadItemSpoilsNoOther) {
    // Good values of the wrong type are converted: "5" becomes 5, [1,"2"] becomes [1,2], 1 becomes
    // true and 12 becomes "12". "abc" leaves gameTime at 0, and an empty list reads as absent.
    // Items that are not objects, lack a key or have an unknown one do not stop those after them.
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":"5"}, 7, null, {"val":1}, {"key":"unknown","val":1},
        {"key":"gameTime","val":"abc"}, {"key":"premiumProgress","val":[1,"2"]}, {"key":"premiumCompleted","val":[]},
        {"key":"hasPaid","val":1}, {"key":"items","val":12}, {"key":"_version","val":3})");
    EXPECT_EQ(_attributes.lastOpenedLevel.Value(), 5);
    EXPECT_EQ(_attributes.gameTime.Value(), 0);
    EXPECT_EQ(_attributes.premiumProgress.ToString(), "[1,2]");
    EXPECT_EQ(_attributes.premiumCompleted.Value(), std::nullopt);
    EXPECT_TRUE(_attributes.hasPaid.Value());
    EXPECT_EQ(_attributes.items.Value(), "12");
    EXPECT_EQ(_attributes._version.Value(), 3);
    EXPECT_EQ(Logged().Count("Skipped"), 3);
    // Loading converted values must not send them back to the server.
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
}

TEST_F(UserAttributesTest, GetAllAnswersAfterTheValuesAreInWhateverTheCode) {
    int level = 0;
    Api().UserAttr.GetAll([&](const std::string& errorCode, const UserAttributes& attributes) {
        EXPECT_EQ(errorCode, "busy");
        level = attributes.lastOpenedLevel;
    });
    EXPECT_FALSE(Api().UserAttr.Initialized());
    // The code is an error, yet the data that comes with it is still taken and the attributes
    // count as initialized.
    Reply("busy", Parse(R"({"data":[{"key":"lastOpenedLevel","val":4}]})"));
    EXPECT_TRUE(Api().UserAttr.Initialized());
    Step();
    EXPECT_EQ(level, 4);
}

TEST_F(UserAttributesTest, AWindowGathersWritesAndDoesNotSlide) {
    ReceiveProfile();
    // Opens the window at 0 ms. The writes at 500 and 830 ms join it, nothing has left by 830 ms,
    // and it has closed by 900 ms. A window that restarted with each write would still be open
    // then.
    _attributes.lastOpenedLevel.SetValue(5, Note("level"));
    Skip(500ms);
    _attributes.softCurrencyCount.SetValue(10, Note("first"));
    Skip(330ms);
    _attributes.softCurrencyCount.SetValue(20, Note("second"));
    EXPECT_THAT(TakeSent(), IsEmpty());
    Skip(70ms);
    // Attributes go in the order in which they were first written, and one written twice goes once
    // with its last value, 20. Both of its callbacks are still answered.
    EXPECT_THAT(TakeSent(), ElementsAre(R"(attr.setMulti {"data":[{"key":"lastOpenedLevel","val":5,"action":"set"},)"
                                        R"({"key":"softCurrencyCount","val":20,"action":"set"}]})"));
    Reply("ok");
    EXPECT_THAT(_answers, ElementsAre("level ok", "first ok", "second ok"));

    _attributes.lastOpenedLevel.SetValue(6);
    EXPECT_THAT(SentAfterWindow(), ElementsAre(R"(attr.set {"key":"lastOpenedLevel","val":6})"));
}

TEST_F(UserAttributesTest, FirstUnchangedAndHeldValuesAreNotSent) {
    // Made before the profile has come, so it is answered notInitialized and is not sent later
    // either.
    _attributes.gameTime.SetValue(60, Note("first"));
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":1},{"key":"premiumProgress"})");
    _attributes.lastOpenedLevel.SetValue(1, Note("same"));
    _attributes.premiumProgress.SetValue(std::vector<int>());
    // Takes [1,2] as the value already held, so setting the same list next sends nothing.
    _attributes.premiumProgress.SetHeldValue(std::vector{1, 2});
    _attributes.premiumProgress.SetValue(std::vector{1, 2});
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
    EXPECT_THAT(_answers, ElementsAre("first notInitialized", "same ok"));

    // The order of the elements counts as a change.
    _attributes.premiumProgress.SetValue(std::vector{2, 1});
    EXPECT_THAT(SentAfterWindow(), ElementsAre(R"(attr.set {"key":"premiumProgress","val":[2,1]})"));
}

TEST_F(UserAttributesTest, WhatTheProfileLeavesOutIsSentUntilTheServerHasIt) {
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":1},{"key":"gameTime","val":5})");
    // The second profile no longer lists gameTime. The client still holds 5, but the server may
    // not, so writing the same 5 below has to go out.
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":1})");
    _attributes.lastOpenedLevel.SetValue(1);
    // 0 is sent although it changes nothing locally, because neither profile listed this
    // attribute.
    _attributes.softCurrencyCount.SetValue(0, Note("first"));
    _attributes.gameTime.SetValue(5, Note("held"));
    EXPECT_THAT(SentAfterWindow(),
                ElementsAre(R"(attr.setMulti {"data":[{"key":"softCurrencyCount","val":0,"action":"set"},)"
                            R"({"key":"gameTime","val":5,"action":"set"}]})"));
    Reply("ok");
    EXPECT_THAT(_answers, ElementsAre("first ok", "held ok"));

    _attributes.softCurrencyCount.SetValue(0);
    // A pushed value counts as one the server has, so setting the same 3 afterwards sends nothing.
    Push("attr.changed", Parse(R"({"list":[{"key":"coinsSpent","val":3}]})"));
    _attributes.coinsSpent.SetValue(3);
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
}

TEST_F(UserAttributesTest, AValueTheServerMayLackGoesWithEachWriteUntilOneIsAccepted) {
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":1})");
    const std::string write = R"(attr.set {"key":"softCurrencyCount","val":0})";
    _attributes.softCurrencyCount.SetValue(0);
    // Drops the window with the write in it. The attribute stays marked as one the server may
    // lack, so the same 0 is sent when written again.
    _attributes.Dispose();
    _attributes.softCurrencyCount.SetValue(0);
    EXPECT_THAT(SentAfterWindow(), ElementsAre(write)) << "a dropped write leaves the mark";

    Reply("busy");
    EXPECT_THAT(SentAfterWindow(), IsEmpty()) << "a refused write is not sent again by itself";
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
    _attributes.softCurrencyCount.SetValue(0);
    // Two writes in one window still make one request.
    _attributes.softCurrencyCount.SetValue(0);
    EXPECT_THAT(SentAfterWindow(), ElementsAre(write));
    // The previous write has no reply yet, so this one cannot be skipped.
    _attributes.softCurrencyCount.SetValue(0);
    EXPECT_THAT(SentAfterWindow(), ElementsAre(write)) << "nothing has been accepted yet";

    Reply("ok");
    _attributes.softCurrencyCount.SetValue(0);
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
}

TEST_F(UserAttributesTest, AListGoesAsItsElementsAndAnAbsentOneNotAtAll) {
    ReceiveProfile(R"({"key":"premiumProgress","val":[1,2]})");
    // std::nullopt is refused with invalidData whether the list was absent before or had elements,
    // and nothing is sent.
    _attributes.premiumCompleted.SetValue(std::nullopt, Note("absent"));
    _attributes.premiumProgress.SetValue(std::nullopt, Note("emptied"));
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
    EXPECT_THAT(_answers, ElementsAre("absent invalidData", "emptied invalidData"));

    // An empty vector is a value of its own and goes as [], unlike std::nullopt.
    _attributes.premiumCompleted.SetValue(std::vector<int>());
    _attributes.premiumProgress.SetValue(std::vector<int>());
    EXPECT_THAT(SentAfterWindow(),
                ElementsAre(R"(attr.setMulti {"data":[{"key":"premiumCompleted","val":[],"action":"set"},)"
                            R"({"key":"premiumProgress","val":[],"action":"set"}]})"));
}

TEST_F(UserAttributesTest, AChangeFromTheServerIsAnnouncedAndEchoedIfWritable) {
    std::vector<std::pair<int, int>> changes;
    const auto note = [&](int old, int value) { changes.emplace_back(old, value); };
    _attributes.lastOpenedLevel.ValueChanged.Add(&_owner, note);
    _attributes._ts.ValueChanged.Add(&_owner, note);
    // The handlers are already attached, yet loading the profile announces no change.
    ReceiveProfile(R"({"key":"lastOpenedLevel","val":1},{"key":"_ts","val":10})");

    const QuorinObject changed = Parse(R"({"list":[{"key":"lastOpenedLevel","val":2},{"key":"_ts","val":20}]})");
    Push("attr.other", changed);
    EXPECT_THAT(changes, IsEmpty());
    Push("attr.changed", changed);
    // The same push again changes nothing, so each handler has run once. Of the two attributes,
    // lastOpenedLevel is sent back to the server and _ts is not.
    Push("attr.changed", changed);
    EXPECT_THAT(changes, ElementsAre(Pair(1, 2), Pair(10, 20)));
    EXPECT_THAT(SentAfterWindow(), ElementsAre(R"(attr.set {"key":"lastOpenedLevel","val":2})"));
}

TEST_F(UserAttributesTest, AfterAFailedWriteTheSameValueIsSentAgain) {
    ReceiveProfile();
    // In the second round the value equals the local one, but the refused write does not count as
    // held, so 5 is sent again. After "ok" it is not.
    for (const std::string errorCode : {"busy", "ok"}) {
        _attributes.lastOpenedLevel.SetValue(5, Note("write"));
        EXPECT_THAT(SentAfterWindow(), ElementsAre(R"(attr.set {"key":"lastOpenedLevel","val":5})"));
        Reply(errorCode);
    }
    _attributes.lastOpenedLevel.SetValue(5);
    EXPECT_THAT(SentAfterWindow(), IsEmpty());
    EXPECT_THAT(_answers, ElementsAre("write busy", "write ok"));
}

TEST_F(UserAttributesTest, DisposingDropsTheOpenWindow) {
    ReceiveProfile();
    _attributes.lastOpenedLevel.SetValue(5, Note("dropped"));
    Skip(600ms);
    _attributes.Dispose();
    // Opens a new window at 600 ms. At 1200 ms the dropped window would have closed long ago, but
    // the new one is still open, so nothing may have been sent.
    _attributes.softCurrencyCount.SetValue(10);
    Skip(600ms);
    EXPECT_THAT(TakeSent(), IsEmpty());
    EXPECT_THAT(SentAfterWindow(), ElementsAre(R"(attr.set {"key":"softCurrencyCount","val":10})"));
    Reply("ok");
    EXPECT_THAT(_answers, IsEmpty());
}

} // namespace
} // namespace Corvane::Quorin
