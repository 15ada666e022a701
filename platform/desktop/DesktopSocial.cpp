/*
 * Imitates a social network with a fixed list of accounts, sign-in on a sheet and profile requests
 * answered from memory. The outcomes come from Answer, so each path, success, cancel or failure,
 * can be played. A sign-in sets the user and the permissions and saves them to the state file,
 * from which the constructor restores them. Tokens and profiles are derived from that user id on
 * demand.
 */
#include "platform/desktop/DesktopSocial.h"

#include "engine/core/Settings.h"
#include "platform/desktop/Answer.h"
#include "platform/desktop/Sheet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

struct Account {
    std::string_view id;
    std::string_view firstName; ///< Also names its button on the sheet.
};

constexpr std::array Accounts{Account{"100000000000001", "Alex"}, Account{"100000000000002", "Sam"}};

// Searches by whichever field is given: firstName with "Sam" finds the second account, id with
// "100000000000001" the first. The pointer leads into the constant array, so it stays valid across
// waits.
const Account* FindAccount(std::string_view Account::* field, std::string_view value) {
    const auto found = std::ranges::find(Accounts, value, field);
    return found == Accounts.end() ? nullptr : &*found;
}

Engine::Task<const Account*> ChooseAccount() {
    Sheet sheet("SheetSignIn");
    sheet.FreezeGame();
    // A button that is named after no account, such as one that closes the sheet, gives null.
    co_return FindAccount(&Account::firstName, co_await sheet.Choice());
}

} // namespace

DesktopSocial::DesktopSocial() {
    _file.Load([this](const Engine::Json& state) {
        // The user id is read last: if either field is missing or of the wrong type, the exception
        // leaves the id empty and nobody is signed in.
        _permissions = state.at("permissions").get<std::vector<std::string>>();
        _userId = state.at("userId").get<std::string>();
    });
}

Engine::Task<> DesktopSocial::Initialize() {
    _initialized = co_await Answer("social.start") == Outcome::Ok;
}

std::optional<AccessToken> DesktopSocial::CurrentAccessToken() const {
    // A restored sign-in counts only after Initialize has succeeded.
    if (!_initialized || _userId.empty()) {
        return std::nullopt;
    }
    return AccessToken{"test-token-" + _userId, _userId, _permissions};
}

Engine::Task<LoginResult> DesktopSocial::LogInWithReadPermissions(std::vector<std::string> permissions) {
    const Outcome outcome = co_await Answer("social.login");
    if (!_initialized || outcome == Outcome::Fail) {
        co_return LoginResult{.error = "The social network is unavailable"};
    }
    if (outcome == Outcome::Cancel) {
        // Neither an error nor a token: this is how the caller recognises a cancelled login.
        co_return LoginResult{};
    }
    // Tells the game that it is covered while the sheet is open, and that it is back before the
    // result arrives.
    GameVisibilityChanged.RaiseGuarded(false);
    const Account* account = co_await ChooseAccount();
    GameVisibilityChanged.RaiseGuarded(true);
    // With no account chosen, the former sign-in and its file stay as they are.
    if (account) {
        _userId = account->id;
        _permissions = std::move(permissions);
        _file.Save({{"userId", _userId}, {"permissions", _permissions}});
    }
    co_return LoginResult{.accessToken = CurrentAccessToken()};
}

Engine::Task<std::optional<GraphReply>> DesktopSocial::GraphGet(std::string path, SocialParameters) {
    const bool wantsProfile = path == "me";
    const Outcome outcome = co_await Answer(wantsProfile ? "social.profile" : "social.avatar");
    if (outcome == Outcome::Cancel) {
        co_return std::nullopt;
    }
    // Looked up after the wait, so the reply is about whoever is signed in by then.
    const Account* account = FindAccount(&Account::id, _userId);
    if (!account || outcome == Outcome::Fail) {
        co_return GraphReply{.error = "The request failed"};
    }
    // The requested fields are ignored: the reply has the same members for each path, and only the
    // number in the picture's address differs, 50 for "me" and 128 otherwise.
    const std::string url = fmt::format("https://social.example/{}/{}.png", account->id, wantsProfile ? 50 : 128);
    const Engine::Json reply{{"id", account->id},
                             {"first_name", account->firstName},
                             {"last_name", "Tester"},
                             {"picture", {{"data", {{"url", url}, {"is_silhouette", true}}}}}};
    co_return GraphReply{.rawResult = Engine::ToText(reply)};
}

Engine::Task<std::string> DesktopSocial::GetAppLink() {
    // Only the delay matters here; the link is given whatever the outcome.
    co_await Answer("social.start");
    co_return Engine::Settings::GetString("desktop.social.appLink");
}

void DesktopSocial::ActivateApp() {
    _log.Write("activateApp", {});
}

void DesktopSocial::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const SocialParameters& parameters) {
    // "properties" is present even without parameters, while "valueToSum" appears only when one
    // was given.
    Engine::Json event{{"name", name}, {"properties", Engine::Json::object()}};
    for (const auto& [key, value] : parameters) {
        event["properties"][key] = value;
    }
    if (valueToSum) {
        event["valueToSum"] = *valueToSum;
    }
    _log.Write("event", event);
}

} // namespace Platform
