/*
 * Sends the local backend JSON requests as strings through its HTTP endpoint and checks the
 * strings that come back, with no socket opened. A request starts as an envelope with a type, an
 * id and data, goes through Post and comes back parsed; the other helpers build on these two. The
 * users and the request log lie in a temporary folder made anew for each test, so no account,
 * token or log line passes from one test to another. The tests cover refusals, sessions, bound
 * accounts, scripted replies and the bound on the log.
 */
#include "server/backend/Backend.h"

#include "engine/storage/Files.h"
#include "server/backend/AuthHandlers.h"
#include "server/backend/HttpEndpoint.h"
#include "server/backend/Users.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace LocalServer {
namespace {

/// Talks to the backend as a client on HTTP does, without the sockets.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        AddAuthHandlers(_backend, _users);
        // A probe that tells whom a call counts for. It has no check of its own, so the
        // "notLoggedIn" that the tests expect must come from the backend before this handler is
        // reached.
        _backend.Handle("who.ami", [](Call& call) {
            call.reply["id"] = call.session.userId;
            return "ok";
        });
    }

    static Json Envelope(const std::string& type, Json data = Json::object()) {
        // emplace leaves a member that is there already, so a test can pass its own "ckey", such
        // as "other", to send a wrong key.
        data.emplace("ckey", "client-key");
        return {{"t", type}, {"id", 7}, {"data", data}};
    }
    Json Post(const Json& envelope, const std::string& token = "") {
        // Needs a reply that is JSON. The test of scripted replies calls _http itself, as an empty
        // or garbled reply would make parse throw.
        return Json::parse(_http.Post(envelope.dump(), token));
    }
    Json Ask(const std::string& type, const Json& data) { return Post(Envelope(type, data)); }
    Json Register(const Json& auths = Json::array()) {
        // The data of this reply is a list, and its second entry holds the user with id, uid and
        // password.
        return Ask("auth.registerAndLogin", {{"auths", auths}})["data"][1]["data"];
    }
    static Json Login(const Json& credentials) {
        return Envelope("user.login", {{"login", credentials["uid"]}, {"auth", credentials["password"]}});
    }

    // The folder comes first because the members below build their paths from it. Members are
    // destroyed in reverse, so it is removed after the backend and the users have gone.
    Testing::TempFolder _folder;
    Users _users{_folder / "users.db"};
    Backend _backend{_folder / "requests.jsonl", {"client-key"}};
    HttpEndpoint _http{_backend};
};

TEST_F(BackendTest, RefusesStrangers) {
    const Json user = Register();
    // No request here carries a token, so each starts without a session. Registration fails both
    // with a wrong key and with no data at all, while the ping in the last row must pass with
    // neither key nor login.
    for (const auto& [request, errorCode] : std::vector<std::pair<Json, std::string>>{
             {Envelope("who.ami"), "notLoggedIn"},
             {Envelope("auth.registerAndLogin", {{"ckey", "other"}}), "wrongToken"},
             {{{"t", "auth.registerAndLogin"}}, "wrongToken"},
             {Login({{"uid", "nobody"}, {"password", user["password"]}}), "noSuchUser"},
             {Login({{"uid", user["uid"]}, {"password", "guess"}}), "loginDataWrong"},
             {Login({{"uid", 5}, {"password", nullptr}}), "paramsWrong"},
             {Envelope("auth.bind", {{"provider", "fb"}, {"login", "1"}, {"loginInt", user["uid"]}, {"authInt", ""}}),
              "loginDataWrong"},
             {Envelope("auth.reset", {{"provider", "fb"}, {"login", "1"}}), "noSuchAuth"},
             {Envelope("auth.restore", {{"token", "guess"}}), "wrongToken"},
             {{{"t", "server.ping"}}, "ok"},
         }) {
        EXPECT_EQ(Post(request)["errorCode"], errorCode) << request;
    }
    // A token that was not issued counts as no login and brings no error of its own.
    EXPECT_EQ(Post(Envelope("who.ami"), "forged")["errorCode"], "notLoggedIn");
}

TEST_F(BackendTest, ALoginCountsForTheRestOfItsBatchAndItsTokenUntilConnectionsAreDropped) {
    // Another user comes first, so that the id compared below is not simply that of the first one
    // registered.
    Register();
    const Json user = Register();
    const Json who = {{"t", "who.ami"}};
    // The list is worked through in order: the same question fails before the login and succeeds
    // after it, within one request.
    const Json replies = Post({{"t", "server.batch"}, {"data", {{"list", {who, Login(user), who}}}}})["data"];
    EXPECT_EQ(replies[0]["errorCode"], "notLoggedIn");
    EXPECT_EQ(replies[2]["data"]["id"], user["id"]);

    const std::string token = replies[1]["data"]["token"];
    EXPECT_EQ(Post(who, token)["data"]["id"], user["id"]);
    _backend.DropConnections();
    EXPECT_EQ(Post(who, token)["errorCode"], "notLoggedIn");

    // By now the password, the token and the client key have all passed through the backend, so
    // neither the log nor the user store may hold them as plain text.
    for (const auto& file : std::filesystem::directory_iterator(_folder.Path())) {
        for (const std::string& secret : {user["password"].get<std::string>(), token, std::string("client-key")}) {
            EXPECT_THAT(Engine::Files::Read(file.path()).value(), testing::Not(testing::HasSubstr(secret))) << file;
        }
    }
}

TEST_F(BackendTest, BoundAccountsAndRestoreTokensLeadBackToTheirUser) {
    const Json account = {{"provider", "fb"}, {"login", "42"}};
    const Json first = Register(Json::array({account}));
    EXPECT_EQ(first["registrationDone"], true);
    EXPECT_EQ(first["authsBinded"][0]["provider"], "fb");
    // Registering with an account that is bound already logs in its owner and makes no new user.
    const Json again = Register(Json::array({account}));
    EXPECT_EQ(again["id"], first["id"]);
    EXPECT_EQ(again["registrationDone"], false);
    EXPECT_EQ(Post(Login(Ask("auth.reset", account)["data"]))["data"]["id"], first["id"]);

    const Json second = Register();
    // The second user claims the first one's account with his own login data. Binding moves the
    // account, so "isSame" turns from false to true.
    Json claim = account;
    claim.update({{"userID", second["id"]}, {"loginInt", second["uid"]}, {"authInt", second["password"]}});
    EXPECT_EQ(Ask("auth.exists", claim)["data"]["isSame"], false);
    EXPECT_EQ(Ask("auth.bind", claim)["errorCode"], "ok");
    EXPECT_EQ(Ask("auth.exists", claim)["data"]["isSame"], true);

    const Json restore = {{"token", _users.IssueRestoreToken(first["id"])}};
    EXPECT_EQ(Post(Login(Ask("auth.restore", restore)["data"]))["data"]["id"], first["id"]);
    EXPECT_EQ(Ask("auth.restore", restore)["errorCode"], "wrongToken") << "a token serves once";
    // The reset and the restore above gave out new login data, yet the data from the registration
    // still work.
    EXPECT_EQ(Post(Login(first))["errorCode"], "ok") << "the first device is still in";
}

TEST_F(BackendTest, ScriptsTakeTheirTurnsBeforeTheHandler) {
    const std::string ping = Envelope("server.ping").dump();
    // Scripts for a type queue up, and each answers one request: an error, then nothing, then
    // garbage. The fourth ping finds the queue empty and reaches the handler.
    _backend.Script("server.ping", "serviceOffline", {{"retry", 5}});
    _backend.Script("server.ping", Backend::NoReply);
    _backend.Script("server.ping", Backend::Garbage);
    EXPECT_EQ(_http.Post(ping, ""), R"({"t":"server.ping","id":7,"errorCode":"serviceOffline","data":{"retry":5}})");
    EXPECT_EQ(_http.Post(ping, ""), "");
    const std::string garbage = _http.Post(ping, "");
    EXPECT_FALSE(garbage.empty() || Json::accept(garbage));
    EXPECT_EQ(_http.Post(ping, ""), R"({"t":"server.ping","id":7,"errorCode":"ok"})");
    // Requests that a script answered are logged like the others.
    EXPECT_EQ(_backend.Requests("server.ping").size(), 4);
}

TEST_F(BackendTest, TheRequestLogStaysBoundedAndKeepsTheNewestRequests) {
    // With its filler each request takes more than a tenth of the limit, so at most nine fit and
    // twelve force old ones out.
    const std::string filler(Backend::LargestRequestLog / 10, 'x');
    for (int number = 1; number <= 12; ++number) {
        Ask("server.ping", {{"number", number}, {"filler", filler}});
        ASSERT_LE(std::filesystem::file_size(_folder / "requests.jsonl"), Backend::LargestRequestLog);
    }
    std::vector<int> kept;
    for (const Json& request : _backend.Requests("server.ping")) {
        kept.push_back(request["number"]);
    }
    // Those kept must be the latest, in order and without a gap.
    EXPECT_THAT(kept, testing::ElementsAre(7, 8, 9, 10, 11, 12));
}

} // namespace
} // namespace LocalServer
