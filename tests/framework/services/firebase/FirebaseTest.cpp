/*
 * Checks what reaches the analytics SDK when its start is slow, normal or impossible. The helper
 * is called through static functions, and the desktop SDK writes the calls it gets as JSON lines
 * to a file, which Sent reads back. User id and consent set too early are kept and sent after the
 * start, but events are not. Callers of Init are released in all three situations.
 */
#include "engine/storage/Files.h"
#include "framework/services/firebase/FirebaseHelper.h"
#include "tests/framework/services/ServicesTest.h"

#include <sstream>

namespace Corvane::Framework {
namespace {

using Engine::Json;
using testing::ElementsAre;

class FirebaseTest : public Testing::ServicesTest {
protected:
    /// One field of every call of a kind that the SDK got.
    std::vector<Json> Sent(const std::string& call, const char* field) {
        std::vector<Json> values;
        // A missing file counts as an empty one, so a test gets no values instead of an error.
        std::istringstream log(Engine::Files::Read(DataFolder() / "analytics/firebase.jsonl").value_or(""));
        for (std::string line; std::getline(log, line);) {
            if (const Json entry = Json::parse(line); entry["call"] == call) {
                // at() throws when a call of this kind lacks the field, so a misspelt field name
                // cannot pass unnoticed.
                values.push_back(entry.at(field));
            }
        }
        return values;
    }
};

TEST_F(FirebaseTest, ASlowStartHoldsNobodyUpAndCatchesUpLater) {
    Select("firebase.start", "stall");
    int calls = 0;
    std::string token;
    const Callback<> count = [&] { ++calls; };
    // This callback throws to show that the ones after it still run.
    FirebaseHelper::Init([] { throw std::runtime_error("bad callback"); });
    FirebaseHelper::Init(count);
    FirebaseHelper::Init(count);
    FirebaseHelper::GetPushToken([&](const std::string& given) { token = given; });
    FirebaseHelper::SetConsent(true);
    RunFor(2.9s);
    EXPECT_FALSE(FirebaseHelper::Initialized());
    RunFor(2s);
    // The wait was given up between 2.9 and 4.9 seconds, so callers go on although the SDK is not
    // available. The count is 1 although the same callback was handed over twice.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(FirebaseHelper::Available());
    FirebaseHelper::SetUserId("42");
    // Only the latest consent is kept while the SDK is away: the file later shows one entry,
    // false, and nothing of the earlier true.
    FirebaseHelper::SetConsent(false);
    FirebaseHelper::LogEvent("dropped");

    Select("firebase.start", "ok");
    // Nobody calls Init again; the start is completed in the background, and the push token asked
    // for long before arrives.
    RunFor(1s);
    FirebaseHelper::LogEvent("sent", {{"count", 3}, {"share", 2.5}, {"flag", true}});
    EXPECT_FALSE(token.empty());
    EXPECT_THAT(Sent("userProperty", "value"), ElementsAre("42"));
    EXPECT_THAT(Sent("consent", "adStorage"), ElementsAre(false));
    // Numbers stay numbers, but a boolean is sent as the text "True".
    EXPECT_THAT(Sent("event", "properties"), ElementsAre(Json{{"count", 3}, {"share", 2.5}, {"flag", "True"}}));
}

TEST_F(FirebaseTest, AConsentGivenByAnInitializedCallbackIsNotUndone) {
    FirebaseHelper::SetConsent(true);
    FirebaseHelper::Init([] { FirebaseHelper::SetConsent(false); });
    RunFor(1s);
    // The stored consent is sent before the callbacks run. In the opposite order, true would come
    // last and undo the callback's false.
    EXPECT_THAT(Sent("consent", "adStorage"), ElementsAre(true, false));
}

TEST_F(FirebaseTest, WithoutItsDependenciesNothingIsSent) {
    Select("firebase.start", "fail");
    FirebaseHelper::Init();
    FirebaseHelper::GetPushToken([](const std::string&) { ADD_FAILURE(); });
    RunFor(1s);
    FirebaseHelper::SetUserId("42");
    bool called = false;
    FirebaseHelper::Init([&] { called = true; });
    // After a failed start the callback still comes, but on the next step and not inside the call.
    EXPECT_FALSE(called);
    Step();
    EXPECT_TRUE(called);
    // The user id is not sent either, so the SDK has written no file at all.
    EXPECT_FALSE(Engine::Files::Exists(DataFolder() / "analytics/firebase.jsonl"));
}

} // namespace
} // namespace Corvane::Framework
