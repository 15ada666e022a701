/*
 * Takes the provider from Init to its success or failure handler, then looks at the profile, token
 * and link it holds. SignIn is the common path: it forgets earlier results, starts Init, taps a
 * button when one is named, and lets time run. The string it returns lists the handlers in the
 * order they ran, so a handler called twice shows as well. Failures come either from outcomes
 * chosen with Select or from OddNetwork, which stands in for the whole SDK and passes odd tokens
 * and replies.
 */
#include "framework/services/social/FacebookProvider.h"

#include "platform/ISocialSdk.h"
#include "tests/framework/services/ServicesTest.h"

namespace Corvane::Framework {
namespace {

using namespace Platform;

/// Logs anyone in, with the given token, and gives the same reply to every request.
struct OddNetwork : ISocialSdk {
    OddNetwork(std::string tokenText, std::string replyText)
        : token(std::move(tokenText)), reply(std::move(replyText)) {}

    bool IsInitialized() const override { return true; }
    Engine::Task<> Initialize() override { co_return; }
    std::optional<AccessToken> CurrentAccessToken() const override { return current; }
    Engine::Task<LoginResult> LogInWithReadPermissions(std::vector<std::string>) override {
        // Kept as well as returned, so that CurrentAccessToken agrees with the login from here on.
        // Before a login it is empty, and each newly installed network therefore starts signed
        // out.
        current = AccessToken{token, "7"};
        co_return LoginResult{.accessToken = current};
    }
    // The reply goes out as raw text, whatever it holds, so it is left to the provider to judge
    // whether it is a usable profile.
    Engine::Task<std::optional<GraphReply>> GraphGet(std::string, SocialParameters) override {
        co_return GraphReply{.rawResult = reply};
    }
    Engine::Task<std::string> GetAppLink() override { co_return "game://level?from=friend"; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const SocialParameters&) override {}

    std::string token;
    std::string reply;
    std::optional<AccessToken> current;
};

class FacebookProviderTest : public Testing::ServicesTest {
protected:
    /// Gives the handlers that ran.
    std::string SignIn(std::string_view button = "") {
        // Without this, a second sign-in in the same test would also return the handlers of the
        // first.
        _handlers.clear();
        FacebookProvider::Instance().Init([this] { _handlers += "success"; }, [this] { _handlers += "failure"; });
        if (!button.empty()) {
            Tap(button);
        }
        RunFor(1s);
        return _handlers;
    }

private:
    std::string _handlers;
};

TEST_F(FacebookProviderTest, SignsInAfterACancelAndAgainWithoutTheSheet) {
    EXPECT_EQ(SignIn("SheetSignIn/Cancel"), "failure");
    EXPECT_EQ(FacebookProvider::Instance().GetPlayerUserID(), "");
    // An attempt that was cancelled must not block the next one.
    EXPECT_EQ(SignIn("SheetSignIn/Sam"), "success");
    EXPECT_FALSE(FacebookProvider::Instance().AuthToken().empty());
    EXPECT_EQ(FacebookProvider::Instance().PlayerProfile()->ToJSONString(true),
              R"({"id":"100000000000002","networktype":"FB","first_name":"Sam","last_name":"Tester",)"
              R"("photo_small":"https://social.example/100000000000002/50.png",)"
              R"("photo_medium":"https://social.example/100000000000002/128.png",)"
              R"("link":null,"gender":0,"online":false,"silhouette":true,"invitable":false})");
    // No button is tapped this time: the login made above is still good, and it also outlives the
    // Restart that follows.
    EXPECT_EQ(SignIn(), "success");

    Restart();
    // A picture that cannot be fetched costs only its URL, not the sign-in.
    Select("social.avatar", "fail");
    EXPECT_EQ(SignIn(), "success");
    EXPECT_FALSE(FacebookProvider::Instance().PlayerProfile()->PhotoMediumURL);
}

TEST_F(FacebookProviderTest, EachFailureOfTheNetworkEndsInTheFailureHandler) {
    // Each row is an operation, its outcome and the button to tap. A login outlives Restart, as
    // the test above shows, so the order matters: the last row reaches the profile step on the
    // login made by the row before it.
    const std::array<std::array<std::string, 3>, 4> cases{{{"social.start", "fail", ""},
                                                           {"social.login", "fail", ""},
                                                           {"social.profile", "fail", "SheetSignIn/Alex"},
                                                           {"social.profile", "cancel", ""}}};
    for (const auto& [operation, outcome, button] : cases) {
        Restart();
        Select(operation, outcome);
        EXPECT_EQ(SignIn(button), "failure") << operation << ' ' << outcome;
        // A failed sign-in must not leave an instance that passes for initialized.
        EXPECT_FALSE(FacebookProvider::InstanceInitialized());
    }
}

TEST_F(FacebookProviderTest, SucceedsOnlyWithATokenAndAProfileThatHasAnId) {
    // These replies are no JSON object, are cut short, or lack a usable id. The id must be text:
    // the number 5 is refused here, while "5" is accepted below.
    for (const char* reply : {"", "null", "[1]", "{", R"({"id": 5})", R"({"id": ""})", R"({"first_name": "A"})"}) {
        Install<ISocialSdk, OddNetwork>("token", reply);
        EXPECT_EQ(SignIn(), "failure") << reply;
    }
    // This reply would do, so the failure has to come from the token.
    Install<ISocialSdk, OddNetwork>("", R"({"id": "5"})");
    EXPECT_EQ(SignIn(), "failure");

    // When both are given, "uid" wins over "id", so the profile gets 6. A picture of an unexpected
    // shape is ignored and does not spoil the rest.
    Install<ISocialSdk, OddNetwork>("token", R"({"id": "5", "uid": "6", "picture": ["odd"]})");
    EXPECT_EQ(SignIn(), "success");
    EXPECT_EQ(FacebookProvider::Instance().PlayerProfile()->ToJSONString(false),
              R"({"id":"6","networktype":"FB","first_name":null,"last_name":null})");
    // The query of the link, "?from=friend", is cut off.
    EXPECT_EQ(FacebookProvider::Instance().AppLink(), "game://level");
}

} // namespace
} // namespace Corvane::Framework
