/*
 * Sends the requests that read and change attributes. Most hand the reply's fields straight to the
 * callback, in the order that the callback's type lists them. GetAll differs: its callback gets
 * the shared UserAttributes, so it has to wait until the reply has been taken in there, and
 * FinishGetAll does that waiting.
 */
#include "backend/services/api/modules/QuorinApiModuleUserAttr.h"

#include "engine/core/Waits.h"

namespace Corvane::Quorin {

bool QuorinApiModuleUserAttr::GetAll(GetAllCallback callback) {
    // The reply's data is ignored here, because the callback is given UserAttributes and not the
    // listing itself.
    return SendRequest("attr.getAll", {}, Guard([this, callback](const std::string& errorCode, const QuorinObject&) {
                           Run(FinishGetAll(errorCode, callback));
                       }));
}

// Takes its arguments by value, since the coroutine goes on after the reply's handler has
// returned, when a reference to the error code could be dangling.
Engine::Task<> QuorinApiModuleUserAttr::FinishGetAll(std::string errorCode, GetAllCallback callback) {
    // Set before the wait and whatever the error code, so Initialized() is already true in the
    // frame before the callback runs.
    _initialized = true;
    co_await Engine::NextFrame(); // By then everyone has heard the reply.
    if (callback) {
        // Hands over the member itself by reference, so the callback sees later changes too, and
        // must not keep it longer than this module lives.
        callback(errorCode, UserAttributes);
    }
}

// key, login and provider are all strings, so only the order of the keys here puts each into the
// right parameter.
bool QuorinApiModuleUserAttr::Get(const std::string& key, const OptionalText& login, const OptionalText& provider,
                                  int userID, GetCallback callback) {
    return Send("attr.get",
                {{"key", key}, Optional("login", login), Optional("provider", provider), Optional("userID", userID)},
                std::move(callback), ErrorCode, "key", "login", "provider", "userID", "val");
}

// The tag and the userName narrow the request only when given. The reply returns them after the
// list, so the callback can tell which request it answers.
bool QuorinApiModuleUserAttr::GetMulti(const std::vector<std::string>& keys, const OptionalText& login,
                                       const OptionalText& provider, const OptionalText& tag, int userID,
                                       const OptionalText& userName, GetMultiCallback callback) {
    return Send("attr.getMulti",
                {{"keys", keys},
                 Optional("login", login),
                 Optional("provider", provider),
                 Optional("tag", tag),
                 Optional("userID", userID),
                 Optional("userName", userName)},
                std::move(callback), ErrorCode, "data", "key", "login", "provider", "tag", "userID", "userName");
}

bool QuorinApiModuleUserAttr::GetPrivate(GetPrivateCallback callback) {
    return Send("attr.getPrivate", {}, std::move(callback), ErrorCode, "data");
}

bool QuorinApiModuleUserAttr::GetPublic(const OptionalText& login, const OptionalText& provider, int userID,
                                        const OptionalText& userName, GetPublicCallback callback) {
    return Send("attr.getPublic",
                {Optional("login", login), Optional("provider", provider), Optional("userID", userID),
                 Optional("userName", userName)},
                std::move(callback), ErrorCode, "data");
}

bool QuorinApiModuleUserAttr::Set(const std::string& key, const QuorinValue& val, SetCallback callback) {
    return Send("attr.set", {{"key", key}, {"val", val}}, std::move(callback), ErrorCode, "key", "val");
}

// Each entry carries an action of its own, so one request can mix different kinds of change.
bool QuorinApiModuleUserAttr::SetMulti(const std::vector<UserAttributeSetMulti>& data, SetMultiCallback callback) {
    return Send("attr.setMulti", {{"data", data}}, std::move(callback), ErrorCode, "data", "key");
}

bool QuorinApiModuleUserAttr::Inc(const std::string& key, int val, IncCallback callback) {
    return Send("attr.inc", {{"key", key}, {"val", val}}, std::move(callback), ErrorCode, "key", "val");
}

// The amount is sent with its sign unchanged: a Dec by 5 sends val 5, and the message type alone
// marks it as a decrease.
bool QuorinApiModuleUserAttr::Dec(const std::string& key, int val, DecCallback callback) {
    return Send("attr.dec", {{"key", key}, {"val", val}}, std::move(callback), ErrorCode, "key", "val");
}

} // namespace Corvane::Quorin
