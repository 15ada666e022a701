// A whole context against the local server, over real sockets.

#include "backend/services/adapters/QuorinConfigExtention.h"
#include "backend/services/adapters/QuorinConfigProvider.h"
#include "backend/services/adapters/QuorinProfileIdProvider.h"
#include "backend/services/attributes/UserAttributeGetter.h"
#include "backend/services/config/QuorinConfigLoader.h"
#include "backend/services/context/QuorinApiContextFactory.h"
#include "engine/core/Settings.h"
#include "engine/storage/Files.h"
#include "server/Server.h"
#include "server/site/Certificates.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

using Engine::Json;

// A game's configuration as the tests need it. The keys are read from the settings at each call,
// so they are those of the server overlaid last.
class GameConfig final : public Framework::Config {
public:
    GameConfig() : Config(std::make_unique<QuorinConfigProvider>("game"), 1min) {}

    Framework::QuorinProjectKeys GetQuorinProjectKeys() const override {
        return {"game", Engine::Settings::GetString("backend.clientKeyLive"),
                Engine::Settings::GetString("backend.clientKeyDev")};
    }
};

// Runs a whole context against a local server that can be restarted on the same folder. The
// fixture is itself the context reference, so a provider given it sees null until MakeContext has
// run and the current context after that. Results of callbacks and coroutines all pass through
// _answer, one at a time, and are picked up by NextAnswer.
class ServicesOnLocalServerTest : public Testing::EngineTest, public IQuorinContextReference {
protected:
    ServicesOnLocalServerTest() { StartServer(); }

    QuorinContext* TryGetQuorinContext() const override { return _context.get(); }

    // The old server is destroyed before the new one starts on the same folder, where it finds
    // what was stored. The settings are overlaid again to match the new server.
    void StartServer() {
        _server.reset();
        _server.emplace(LocalServer::ServerOptions{_serverFolder.Path()});
        Engine::Settings::OverlayFile(_server->GetSite().SettingsFile());
    }

    // Needs a started server, since the client key comes from its settings. The new context is
    // built while an earlier one still exists; a test that wants the old one gone first resets it.
    void MakeContext() {
        _context = QuorinApiContextFactory().CreateContext(0);
        _context->Config().InitializeDefault({"game", Engine::Settings::GetString("backend.clientKeyLive")});
        _context->Auth().UseDefaultBindings = false;
    }

    // Fits callbacks of differing signatures, as long as the error code comes first; the other
    // arguments are dropped.
    auto Note() {
        return [this](const std::string& errorCode, const auto&...) { _answer = errorCode; };
    }

    /// As the game does: the profile is asked for in the login's batch.
    UserAttributes& LogIn() {
        MakeContext();
        // Added before Start, so that it is in place when the login is requested. The answer
        // awaited below is the one to GetAll, so the attributes are loaded when this returns. The
        // reference returned dies with the context.
        _context->Auth().LoginRequested.Add(&_owner, [this] { _context->Api().UserAttr.GetAll(Note()); });
        _context->Communicator().Start();
        EXPECT_EQ(NextAnswer(), "ok");
        return _context->Api().UserAttr.UserAttributes;
    }

    // Waits for an answer and takes it, so that the next call waits for a new one. Empty means
    // none yet; after a timeout the test is marked as failed and an empty string comes back.
    std::string NextAnswer() {
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !_answer.empty(); }));
        return std::exchange(_answer, "");
    }
    // Turns the outcome into a word, since NextAnswer waits for text that isn't empty.
    Engine::Task<> UploadLog() { _answer = co_await _context->LogReporter().SendAsync() ? "sent" : "refused"; }
    Engine::Task<> LoadConfig() {
        // Lives in the coroutine's frame, and so until the load awaited below has ended.
        const QuorinConfigLoader loader("game", QuorinServices::ApplicationInfo());
        _answer = co_await loader.Load({}, nullptr) ? "loaded" : "none";
    }

    Testing::TempFolder _serverFolder;
    std::optional<LocalServer::Server> _server;
    std::unique_ptr<QuorinApiContext> _context;
    Engine::Owner _owner;
    std::string _answer;
};

TEST_F(ServicesOnLocalServerTest, ANewPlayersProgressIsThereAfterBothSidesRestart) {
    const QuorinProfileIdProvider profile(*this);
    // No context exists yet, and the provider answers with an empty id instead of failing.
    EXPECT_EQ(profile.GetProfileId(), "");
    UserAttributes& fresh = LogIn();
    // The login and the request for the profile went out together in one batch.
    EXPECT_EQ(_server->GetBackend().traffic.batches, 1);
    EXPECT_EQ(profile.GetProfileId(), _context->Config().ProjectName + ":1");
    EXPECT_EQ(fresh.regTS.Value(), _server->GetUsers().RegistrationTime(1));

    fresh.lastOpenedLevel.SetValue(5);
    fresh.items.SetValue("[1,2]");
    // The callback given with this last value also tells when the two before it have been written:
    // all three travel in one attr.setMulti.
    fresh.premiumProgress.SetValue(std::vector{3, 0}, Note());
    EXPECT_EQ(NextAnswer(), "ok");
    EXPECT_EQ(_server->GetBackend().Requests("attr.setMulti").size(), 1);

    // The client goes before its server, and from here on the reference fresh is dangling.
    _context.reset();
    StartServer();
    const UserAttributes& again = LogIn();
    EXPECT_EQ(again.lastOpenedLevel.Value(), 5);
    EXPECT_EQ(again.items.Value(), "[1,2]");
    EXPECT_EQ(again.premiumProgress.Value(), (std::vector{3, 0}));
    EXPECT_EQ(again._version.Value(), 1);
}

TEST_F(ServicesOnLocalServerTest, ABadWriteChangesNothingAndNobodyWritesForAnother) {
    // Created before the login, so that this user and the player are two different ones.
    const int other = _server->GetUsers().Create();
    LogIn();
    const int me = _context->Auth().UserID();
    // Each bad item goes out together with a good one for coinsSpent, and the 0 checked afterwards
    // shows that a refused set is dropped whole. Among the cases, 1LL << 40 is 1099511627776, too
    // large for 32 bits, and the list mixes a number with a string.
    for (const UserAttributeSetMulti& bad :
         std::vector<UserAttributeSetMulti>{{"_version", 9, "set"},
                                            {"unknown", 1, "set"},
                                            {"hasPaid", 1, "set"},
                                            {"gameTime", 1LL << 40, "set"},
                                            {"premiumProgress", QuorinList{1, "2"}, "set"},
                                            {"gameTime", 1, "double"}}) {
        _context->Api().UserAttr.SetMulti({{"coinsSpent", 5, "set"}, bad}, Note());
        EXPECT_EQ(NextAnswer(), "paramsWrong") << bad.key;
    }
    EXPECT_EQ(_server->GetAttributes().Of(me)["coinsSpent"], 0);

    // Built by hand to name another user. The server answers ok all the same, so the stored value
    // is what proves that nothing was written for them.
    _context->CreateRequest("attr.set", {{"userID", other}, {"key", "coinsSpent"}, {"val", 5}})->Request(Note());
    EXPECT_EQ(NextAnswer(), "ok");
    EXPECT_EQ(_server->GetAttributes().Of(other)["coinsSpent"], 0);
}

TEST_F(ServicesOnLocalServerTest, AnotherUsersLevelCanBeReadBeforeAndAfterTheLogin) {
    const int other = _server->GetUsers().Create();
    _server->GetUsers().Bind({"fb", "1001"}, other);
    _server->GetAttributes().Set(other, {{"lastOpenedLevel", 12}});

    MakeContext();
    // Keeps the context from logging in, so that the first read is made without a user.
    _context->Auth().AutoLogin = false;
    _context->Communicator().Start();
    UnauthorizedUserAttributeGetter(&_context->Communicator())
        .GetUserAttribute("fb", "1001", "lastOpenedLevel",
                          [&](auto errorCode, auto name, auto, const QuorinValue& val) {
                              // A value that can't be read as an int shows up as 0, which differs
                              // from the 12 stored above.
                              _answer = fmt::format("{} {} {}", errorCode, name, val.To<int>().value_or(0));
                          });
    EXPECT_EQ(NextAnswer(), "ok Player 1 12");

    // Makes a new context, with the automatic login on again, for the reads that follow.
    LogIn();
    UserAttributeGetter(&_context->Communicator())
        .GetUserAttributes(other, {"lastOpenedLevel", "hasPaid"},
                           [&](auto, const auto& values) { _answer = values.value().ToJSONString(); });
    // hasPaid was never set for this user, and yet it comes back with a value, false.
    EXPECT_EQ(NextAnswer(), R"({"lastOpenedLevel":12,"hasPaid":false})");
    _context->Api().UserAttr.Get("hasPaid", {}, {}, 99, Note());
    EXPECT_EQ(NextAnswer(), "noSuchUser");
}

TEST_F(ServicesOnLocalServerTest, RemoteValuesAndVariantsReachTheConfigurationAndTheContext) {
    Engine::Files::Replace(_serverFolder / "config.json",
                           R"({"data":{"quorinDev":true},"abTests":[{"stringID":"btn","variantID":"B"}]})");
    // Lies in the data folder before the configuration is built. It holds none of the values
    // expected below, so those can't have come from it.
    Engine::Files::Replace(DataFolder() / fmt::format("appconfig{}.json", Engine::AppInfo::Get().version),
                           R"({"old":1})");
    const GameConfig config;
    MakeContext();
    ASSERT_TRUE(RunInRealTimeUntil([&] { return config.Initialized(); }));
    EXPECT_TRUE(config.Fetched());
    // The fallbacks passed here differ from the expected values, so a missing value would fail the
    // test. The variant's name is put together from the test's data: btn and B give
    // test_btn_VariantB.
    EXPECT_TRUE(config.GetConfigValue("heist_enabled", false));
    EXPECT_EQ(config.GetConfigValue("test_btn", ""), "test_btn_VariantB");

    // The context was initialized with the live key. The remote quorinDev switches the project to
    // Dev, and with it the key in use.
    InitializeQuorinConfig(config, _context->Config());
    EXPECT_EQ(_context->Config().Project().Mode, QuorinProjectMode::Dev);
    EXPECT_EQ(_context->Config().ClientKey(), Engine::Settings::GetString("backend.clientKeyDev"));
}

TEST_F(ServicesOnLocalServerTest, TheConfigLoaderLogsARefusedCertificateAsTheCause) {
    MakeContext();
    // This first load has to succeed, so that the failure of the second can be put down to the
    // changed authority alone.
    _owner.Run(LoadConfig());
    ASSERT_EQ(NextAnswer(), "loaded");

    const Testing::TempFolder elsewhere;
    // An authority made in another folder hasn't signed the running server's certificate, so the
    // TLS handshake is refused.
    Engine::Settings::Set("net.trustedCa", LocalServer::Certificates::In(elsewhere.Path()).authority.string());
    _owner.Run(LoadConfig());
    EXPECT_EQ(NextAnswer(), "none");
    EXPECT_EQ(Logged().Count("loader failed. Status Code: 400; Error Message: 'SSL peer certificate"), 1);
}

TEST_F(ServicesOnLocalServerTest, ALogArrivesAsJsonButOnlyWithAClientKey) {
    LogIn();
    // A control character and a letter beyond ASCII, which must both survive the way through JSON.
    Engine::Log::Info("ring\a é");
    _owner.Run(UploadLog());
    EXPECT_EQ(NextAnswer(), "sent");

    _context->Config().InitializeDefault({"game", "guess"});
    _owner.Run(UploadLog());
    EXPECT_EQ(NextAnswer(), "refused");

    // The whole file is parsed as one document. Had the refused upload been stored as a second
    // line, parsing would throw.
    const Json portion = Json::parse(Engine::Files::ReadOrThrow(_serverFolder / "logs.jsonl"));
    EXPECT_EQ(portion["userID"], 1);
    EXPECT_EQ(std::ranges::count(portion["list"], "ring\a é", [](const Json& record) { return record["msg"]; }), 1);
}

} // namespace
} // namespace Corvane::Quorin
