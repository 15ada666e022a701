/*
 * Plays the server's side of registration, login, restoring and account binding against
 * AuthSubsystem. A test connects, inspects the requests with Sent, answers them with Reply or
 * Receive, and moves time with Step or Skip. Stored data survives RestartGame, which is how the
 * tests see what was really saved. A rule that recurs is that new credentials count only when uid
 * and password arrive together. The secrets in the main scenarios contain the word secret, so one
 * search shows whether any leaked into a log or a file.
 */
#include "backend/client/login/AuthSubsystem.h"

#include "backend/client/communicator/UnauthorizedRequest.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "tests/backend/client/ConnectionTest.h"

namespace Corvane::Quorin {
namespace {

using namespace testing;
namespace Prefs = Engine::Prefs;

struct SocialFetcher : AuthIdFetcher, IAuthIdFetcherWithToken {
    // Calls back before it returns, so the id is known at once and no test has to wait for it. The
    // second base class supplies the token.
    void Fetch(bool, Callback callback) override { callback(_value = "social-id"); }
    std::string Token() const override { return "secret-social-token"; }
};

struct SocialBinding : AuthBinding {
    explicit SocialBinding(AuthSubsystem& auth) : AuthBinding("fb", std::make_unique<SocialFetcher>(), auth) {}
    std::string GetAuthToken() const override { return "secret-social-token"; }
    void FillExtraParameters(QuorinObject& data) const override { data["extra"] = 1; }
};

// Adds nothing; it exists so that lookup by class can be tested with a binding that is also a
// SocialBinding.
struct DerivedBinding : SocialBinding {
    using SocialBinding::SocialBinding;
};

struct SlowFetcher : AuthIdFetcher {
    // Keeps the callbacks so that a test can decide when each request for an id completes, even
    // after the connection is gone.
    void Fetch(bool, Callback callback) override { pending.push_back(std::move(callback)); }
    std::vector<Callback> pending;
};

struct SlowBinding : AuthBinding {
    explicit SlowBinding(AuthSubsystem& auth) : AuthBinding("adid", std::make_unique<SlowFetcher>(), auth) {}
};

class AuthTest : public ConnectionTest {
protected:
    // An empty string means that no credentials are stored.
    std::string StoredLogin() { return _auth->GetInternalAuthData().value_or(Credentials()).login; }

    const QuorinObject _issued{{"uid", "new-login"}, {"password", "secret-new-key"}};
};

TEST_F(AuthTest, RegistersOnTheFirstRunAndLogsInOnTheNext) {
    _config->LoginParameters = {{"campaign", "spring"}};
    _auth->GetBinding<SocialBinding>();
    // The handler asks for a request during the login, and it has to share the first batch with
    // the registration, hence a batch of two. An unauthorized request does not wait for the login
    // to succeed.
    _auth->LoginRequested.Add(&_owner, [&] { UnauthorizedRequest::Create(&*_communicator, "attr.getAll")->Request(); });
    Connect();
    EXPECT_THAT(Wire().batchSizes, ElementsAre(2));
    // Registration sends the id with a 2 in front, while auth.bind sends it without.
    const QuorinObject social{{"provider", "fb"}, {"login", "2social-id"}, {"token", "secret-social-token"}};
    EXPECT_EQ(Sent("auth.registerAndLogin").at(0), (QuorinObject{{"campaign", "spring"},
                                                                 {"ckey", "secret-client-key"},
                                                                 {"auths", QuorinList{social}},
                                                                 {"version", 6},
                                                                 {"appInfo", _config->AppInfo},
                                                                 {"flagAutoJoinRoom", true},
                                                                 {"flagCanAck", true},
                                                                 {"flagCanPack", true},
                                                                 {"debugID", _config->DebugId}}));
    // The user data may arrive before the answer to the registration. It is kept, but the login
    // counts as complete only after both.
    Receive("user.login", 0, "ok", {{"id", 41}, {"name", "Ann"}});
    EXPECT_EQ(_logins, 0);

    QuorinObject reply = _issued;
    reply["registrationDone"] = true;
    // The list names providers that the server has already bound. The 3 is not an object and is
    // skipped. Because fb is in the list, no auth.exists follows for it, and dvid is remembered
    // although no binding for it was made here.
    reply["authsBinded"] = QuorinList{QuorinObject{{"provider", "fb"}}, QuorinObject{{"provider", "dvid"}}, 3};
    Reply("auth.registerAndLogin", "ok", reply);
    EXPECT_EQ(_logins, 1);
    EXPECT_TRUE(_auth->JustRegistered());
    EXPECT_EQ(_auth->UserName(), "Ann");
    EXPECT_THAT(Sent("auth.exists"), IsEmpty());
    EXPECT_EQ(Prefs::GetInt("com.corvane.quorin.2AuthBinded_dvid"), 1);

    RestartGame();
    // The user id comes from storage, before any connection is made.
    EXPECT_EQ(_auth->UserID(), 41);
    Connect();
    // With stored credentials the client logs in instead of registering.
    EXPECT_EQ(Sent("user.login").at(0)["login"], "new-login");
    EXPECT_EQ(Sent("user.login").at(0)["auth"], "secret-new-key");
    Reply("user.login", "ok");
    Step();
    EXPECT_EQ(_logins, 2);
    EXPECT_EQ(Prefs::GetInt("com.corvane.quorin.2LoginUserID"), 41);
    EXPECT_FALSE(_auth->JustRegistered());
    EXPECT_THAT(_hub.Events("user.login"), SizeIs(1));
    // Credentials and tokens must not be readable in any file the game leaves behind.
    for (const auto& file : Engine::Files::List(DataFolder())) {
        EXPECT_THAT(Engine::Files::ReadOrThrow(file), Not(HasSubstr("secret"))) << file;
    }
}

TEST_F(AuthTest, MovesWhatAnEarlierVersionStoredOnceThatIsSafe) {
    Prefs::SetString("com.corvane.quorin.2AuthUID", "old-login");
    Prefs::SetString("com.corvane.quorin.2AuthKey", "old-key");
    Prefs::SetString("com.corvane.quorin.2LoginUserID", "41");
    // With a full disk the old values cannot be moved, but they must still be usable and must not
    // be deleted.
    SetDiskFull(true);
    EXPECT_EQ(StoredLogin(), "old-login");
    SetDiskFull(false);

    RestartGame();
    EXPECT_EQ(StoredLogin(), "old-login");
    EXPECT_EQ(_auth->UserID(), 41);
    // Only this second restart shows that the login is read from its new place: it is still there
    // although the old key is gone. The user id, once stored as text, is now a number.
    RestartGame();
    EXPECT_EQ(StoredLogin(), "old-login");
    EXPECT_FALSE(Prefs::HasKey("com.corvane.quorin.2AuthKey"));
    EXPECT_EQ(Prefs::GetInt("com.corvane.quorin.2LoginUserID"), 41);
}

TEST_F(AuthTest, RegistersAgainWhenItsCredentialsAreRefused) {
    _auth->SetAuthData({"stale", "key"});
    Connect();
    Reply("user.login", "loginDataWrong");
    // The refused credentials are deleted and a registration follows on the same connection.
    EXPECT_EQ(StoredLogin(), "");

    Receive("user.login", 0, "ok");
    // An answer with a uid but no password still completes the login, but half a pair is not
    // stored.
    Reply("auth.registerAndLogin", "ok", {{"uid", "half"}});
    EXPECT_EQ(StoredLogin(), "");
    EXPECT_EQ(_logins, 1);
}

TEST_F(AuthTest, AnInterruptedRegistrationDoesNotHoldUpTheNextLogin) {
    Connect();
    _communicator->Disconnect();
    Step();
    LogIn();
    EXPECT_EQ(_logins, 1);
}

TEST_F(AuthTest, RegistersOnceWhenTheConnectionWentWhileItCollectedIds) {
    // The reference is taken once, before the first connection, because the binding keeps its
    // fetcher through the reconnect.
    auto& fetcher = static_cast<SlowFetcher&>(*_auth->GetBinding<SlowBinding>()->Fetcher());
    Connect();
    _communicator->Disconnect();
    // This id arrives for a connection that no longer exists, so it must not lead to a
    // registration. The second connection asks again, and only its own callback may register.
    fetcher.pending.at(0)("id");
    Step(2);

    Connect();
    fetcher.pending.at(1)("id");
    Step(2);
    EXPECT_THAT(Sent("auth.registerAndLogin"), SizeIs(1));
}

TEST_F(AuthTest, RetriesFourTimesWhileTheUserIsOnline) {
    _auth->SetAuthData({"login", "key"});
    Connect();
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Both codes mean trying again later and share one counter. The wait grows with each
        // attempt, 1, 2, 3 and then 4 seconds, and the two skips check that the next request comes
        // at that time and no sooner. The fifth refusal is final.
        Reply("user.login", attempt % 2 ? "userOnline" : "logoutInProgress");
        Skip(attempt * 1s - 100ms);
        EXPECT_THAT(Sent("user.login"), SizeIs(attempt));
        Skip(100ms);
    }
    Reply("user.login", "userOnline");
    Step();
    EXPECT_THAT(_failures, ElementsAre(false));
}

TEST_F(AuthTest, DisconnectsOnAnUnexpectedCodeAndKeepsItsCredentials) {
    _auth->SetAuthData({"login", "key"});
    Connect();
    // Unlike loginDataWrong, an unknown code says nothing against the credentials, so they stay.
    Reply("user.login", "gameServersOffline");
    Step();
    EXPECT_THAT(_failures, ElementsAre(false));
    EXPECT_THAT(Logged().Errors(), ElementsAre(HasSubstr("user.login - Unexpected error code: gameServersOffline")));
    EXPECT_EQ(StoredLogin(), "login");
}

TEST_F(AuthTest, RestoresOnlyWithBothCredentials) {
    AuthBinding& binding = *_auth->GetBinding<SocialBinding>();
    // Marking the binding as done beforehand keeps the login from checking it, and lets the test
    // see whether the flag is cleared.
    binding.SetBindDoneFlag(true);
    LogIn();
    std::vector<bool> results;
    const auto claim = [&](const char* code, const QuorinObject& data) {
        _auth->ClaimRestoreToken("secret-restore", [&](bool success) { results.push_back(success); });
        Reply("auth.restore", code, data);
    };
    claim("wrongToken", _issued);
    // An answer without a password counts as failure and leaves the old login, the flag and the
    // user id as they were.
    claim("ok", {{"uid", "half"}});
    EXPECT_EQ(StoredLogin(), "device-login");
    EXPECT_TRUE(binding.IsBindDone());
    EXPECT_EQ(_auth->UserID(), 7);

    claim("ok", _issued);
    EXPECT_THAT(results, ElementsAre(false, false, true));
    // The restored account is a different one, so what was known about the old one is dropped: the
    // binding counts as not done and the user id returns to 0.
    EXPECT_EQ(StoredLogin(), "new-login");
    EXPECT_FALSE(binding.IsBindDone());
    EXPECT_EQ(_auth->UserID(), 0);
    EXPECT_FALSE(Logged().Contains("secret"));
}

TEST_F(AuthTest, BindsAnIdThatIsNobodysOnce) {
    AuthBinding& binding = *_auth->GetBinding<SocialBinding>();
    LogIn();
    // The login itself starts this check, since the binding is not yet done.
    EXPECT_EQ(Sent("auth.exists").at(0)["userID"], 7);
    Reply("auth.exists", "noSuchAuth");
    EXPECT_EQ(Sent("auth.bind").at(0), (QuorinObject{{"ckey", "secret-client-key"},
                                                     {"provider", "fb"},
                                                     {"login", "social-id"},
                                                     {"loginInt", "device-login"},
                                                     {"authInt", "secret-device-key"},
                                                     {"auth", "secret-social-token"},
                                                     {"extra", 1},
                                                     {"debugID", _config->DebugId}}));
    // A failed bind leaves the flag unset, and so BindAll tries again.
    Reply("auth.bind", "paramsWrong");
    EXPECT_FALSE(binding.IsBindDone());
    _auth->BindAll();
    Reply("auth.bind", "ok");
    EXPECT_FALSE(Logged().Contains("secret"));

    RestartGame();
    std::string result;
    _auth->GetBinding<SocialBinding>()->Bind([&](AuthBinding&, const std::string& code) { result = code; });
    LogIn();
    // The flag was saved by the earlier run, so Bind reports ok without asking the server. The one
    // message sent is the login.
    EXPECT_EQ(result, "ok");
    EXPECT_THAT(Wire().sent, SizeIs(1));
}

TEST_F(AuthTest, DoesNotBindWhenItCouldNotLearnWhoseTheIdIs) {
    LogIn();
    // The binding is made after the login, so that the login starts no check of its own and the
    // explicit call is the only one.
    AuthBinding& binding = *_auth->GetBinding<SocialBinding>();
    for (const char* code : {"notReady", "invalidData", "gameServersOffline", "serviceOffline"}) {
        bool answered = false;
        binding.CheckAuthExists([&](auto&&...) { answered = true; });
        // Some codes are answered only after retries, so up to four replies are given, a second
        // apart. Whatever the code, the callback has to come in the end and must not lead to a
        // bind, as the id might belong to someone else.
        for (int reply = 0; reply < 4 && !answered; ++reply) {
            Reply("auth.exists", code);
            Skip(1s);
        }
        EXPECT_TRUE(answered) << code;
        EXPECT_THAT(Sent("auth.bind"), IsEmpty()) << code;
    }
}

TEST_F(AuthTest, ReportsOrTakesOverAnIdOfAnotherUser) {
    std::vector<std::string> owners;
    _auth->AccountBindingCollision.Add(&_owner, [&](AuthBinding&, const std::string& name) { owners.push_back(name); });
    AuthBinding& binding = *_auth->GetBinding<SocialBinding>();
    LogIn();
    // The id belongs to another user, so the event reports the owner's name and nothing is bound.
    Reply("auth.exists", "ok", {{"isSame", false}, {"name", "Bob"}});
    EXPECT_THAT(Sent("auth.bind"), IsEmpty());

    _auth->AutomaticallyBindCollisions = true;
    binding.CheckAuthExists();
    // An ok without isSame counts as another user's id. With automatic takeover this sends
    // auth.bind and raises no event. The check after it reports the same user, which marks the
    // binding as done without another request.
    Reply("auth.exists", "ok");
    binding.CheckAuthExists();
    Reply("auth.exists", "ok", {{"isSame", true}});
    EXPECT_THAT(Sent("auth.bind"), SizeIs(1));
    EXPECT_THAT(owners, ElementsAre("Bob"));
    EXPECT_TRUE(binding.IsBindDone());
}

TEST_F(AuthTest, ResetsOnlyWithBothCredentials) {
    LogIn();
    AuthBinding& binding = *_auth->GetBinding<SocialBinding>();
    std::string result;
    binding.ResetAuth([&](const std::string& code) { result = code; });
    // A password without a uid is turned into invalidData, although the server said ok.
    Reply("auth.reset", "ok", {{"password", "half"}});
    EXPECT_EQ(result, "invalidData");
    EXPECT_EQ(StoredLogin(), "device-login");
    EXPECT_FALSE(binding.IsBindDone());

    // The first callback ends the subsystem and the second, one second later, makes a new one. The
    // binding belongs to the old subsystem, so the last line has to fetch it again. The new login
    // is found because it was stored before the old subsystem went.
    _auth->ReloginTo(binding, [&] { _auth.reset(); }, [&] { MakeContext(); });
    Reply("auth.reset", "ok", _issued);
    Skip(900ms);
    EXPECT_FALSE(_auth);
    Skip(100ms);
    EXPECT_EQ(StoredLogin(), "new-login");
    EXPECT_EQ(_auth->UserID(), 0);
    EXPECT_FALSE(_auth->GetBinding<SocialBinding>()->IsBindDone());
}

TEST_F(AuthTest, FindsABindingByItsClass) {
    // Passing false asks for an existing binding without making one.
    EXPECT_EQ(_auth->GetBinding<SocialBinding>(false), nullptr);
    const auto* derived = _auth->GetBinding<DerivedBinding>();
    EXPECT_EQ(_auth->GetBinding<DerivedBinding>(), derived);
    // GetBinding accepts a derived class, so no second binding is made for the same provider.
    // FindBinding wants the exact class and finds none.
    EXPECT_EQ(_auth->GetBinding<SocialBinding>(), derived);
    EXPECT_EQ(_auth->FindBinding<SocialBinding>(false), nullptr);
}

} // namespace
} // namespace Corvane::Quorin
