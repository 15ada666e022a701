/*
 * Handles sign-in, registration and the linking of outside accounts to users. Two kinds of
 * identity meet here: an account, which is a provider with a login, and credentials, which are a
 * uid with a password. Registration and recovery turn the former, or a restore token, into the
 * latter, and "user.login" accepts those. A session counts as logged in once its user id is not 0,
 * which Admit sees to.
 */
#include "server/backend/AuthHandlers.h"

#include "server/backend/Backend.h"
#include "server/backend/Secrets.h"
#include "server/backend/Users.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace LocalServer {
namespace {

Account AccountIn(const Json& data) {
    // Throws when either member is missing, before the handler has looked up or changed a user.
    return {.provider = data.at("provider"), .login = data.at("login")};
}

Json Describe(int userId) {
    return {{"id", userId}, {"name", Users::NameOf(userId)}};
}

/// Logs the session in and gives the data of the "user.login" message that says so.
Json Admit(Call& call, int userId) {
    // Compression is off unless the client says that it can unpack, and each admission decides
    // this anew.
    call.session.acceptsCompression = call.data.value("flagCanPack", false);
    call.session.userId = userId;
    Json data = Describe(userId);
    data["connectionID"] = NewSecret();
    return data;
}

std::string HandOverCredentials(Users& users, Call& call, int userId) {
    const Credentials credentials = users.IssueCredentials(userId);
    // Adds to the reply and keeps what is there, so a caller that assigns the whole reply must do
    // so first.
    call.reply["uid"] = credentials.uid;
    call.reply["password"] = credentials.password;
    return "ok";
}

std::string Login(Users& users, Call& call) {
    // A second login keeps the session's user and does not look at the credentials sent; the
    // client still gets full login data.
    if (call.session.userId != 0) {
        call.reply = Admit(call, call.session.userId);
        return "alreadyLoggedIn";
    }
    const Credentials credentials{.uid = call.data.at("login"), .password = call.data.at("auth")};
    const std::optional<int> userId = users.Authenticate(credentials);
    if (!userId) {
        // Tells a wrong password for a known uid from a uid that nobody has.
        return users.Knows(credentials.uid) ? "loginDataWrong" : "noSuchUser";
    }
    call.reply = Admit(call, *userId);
    return "ok";
}

/// The first account that belongs to a user decides who this is; when none does, it is a new user.
std::string RegisterAndLogin(Users& users, Call& call) {
    std::vector<Account> accounts;
    std::optional<int> known;
    for (const Json& entry : call.data.value("auths", Json::array())) {
        accounts.push_back(AccountIn(entry));
        // Keeps the first owner found. With accounts A of nobody, B of user 5 and C of user 9,
        // this is user 5. An empty or missing list leads to a new user.
        known = known ? known : users.OwnerOf(accounts.back());
    }
    const int userId = known ? *known : users.Create();
    call.reply = Describe(userId);
    call.reply["registrationDone"] = !known;
    call.reply["authsBinded"] = Json::array();
    for (const Account& account : accounts) {
        // An account without an owner counts as this user's own. In the example A and B are bound
        // to 5 and listed, while C stays with 9 and is left out.
        if (users.OwnerOf(account).value_or(userId) == userId) {
            users.Bind(account, userId);
            call.reply["authsBinded"].push_back({{"provider", account.provider}});
        }
    }
    // Registration also logs in, and the client learns of it by this separate message; the reply
    // itself carries the credentials.
    call.session.Send({{"t", "user.login"}, {"errorCode", "ok"}, {"data", Admit(call, userId)}});
    return HandOverCredentials(users, call, userId);
}

std::string Exists(Users& users, Call& call) {
    const std::optional<int> owner = users.OwnerOf(AccountIn(call.data));
    if (!owner) {
        return "noSuchAuth";
    }
    call.reply = {{"isSame", *owner == call.data.value("userID", 0)}, {"name", Users::NameOf(*owner)}};
    return "ok";
}

std::string Bind(Users& users, Call& call) {
    // The user comes from the credentials in the request, not from the session, so no login is
    // needed first.
    const auto userId = users.Authenticate({.uid = call.data.at("loginInt"), .password = call.data.at("authInt")});
    if (!userId) {
        return "loginDataWrong";
    }
    users.Bind(AccountIn(call.data), *userId);
    return "ok";
}

std::string Reset(Users& users, Call& call) {
    const std::optional<int> owner = users.OwnerOf(AccountIn(call.data));
    // Hands out credentials without touching the session; the client still has to log in with
    // them, as after Restore.
    return owner ? HandOverCredentials(users, call, *owner) : "noSuchAuth";
}

std::string Restore(Users& users, Call& call) {
    const std::optional<int> userId = users.ClaimRestoreToken(call.data.at("token"));
    return userId ? HandOverCredentials(users, call, *userId) : "wrongToken";
}

} // namespace

void AddAuthHandlers(Backend& backend, Users& users) {
    // Without std::ref each handler would bind its own copy of the users instead of sharing them.
    backend.Handle("user.login", std::bind_front(Login, std::ref(users)));
    backend.Handle("auth.registerAndLogin", std::bind_front(RegisterAndLogin, std::ref(users)));
    backend.Handle("auth.exists", std::bind_front(Exists, std::ref(users)));
    backend.Handle("auth.bind", std::bind_front(Bind, std::ref(users)));
    backend.Handle("auth.reset", std::bind_front(Reset, std::ref(users)));
    backend.Handle("auth.restore", std::bind_front(Restore, std::ref(users)));
}

} // namespace LocalServer
