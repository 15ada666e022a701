/*
 * Builds the requests that read users' attributes and turns the replies into calls of the caller's
 * callback. The overloads of UserAttributeGetter differ in how they name the user, by number or by
 * provider and login, and share RequestOne and RequestMany. These, like
 * UnauthorizedUserAttributeGetter, go through Ask, which either sends the request or answers it
 * with an error, so that one handler serves both outcomes.
 */
#include "backend/services/attributes/UserAttributeGetter.h"

#include "backend/client/communicator/NoData.h"
#include "backend/client/communicator/UnauthorizedRequest.h"

namespace Corvane::Quorin {
namespace {

constexpr const char* Error = "error";

/// Without a communicator the handler gets "error" at once.
void Ask(QuorinCommunicator* communicator, std::string messageType, QuorinObject data,
         AbstractCommunicatorRequest::ResponseHandler onReply) {
    if (communicator) {
        UnauthorizedRequest::Create(communicator, std::move(messageType), std::move(data))->Request(std::move(onReply));
    } else {
        // The handler runs before Ask returns here, so a caller's callback may fire inside the
        // very call that it was passed to.
        onReply(Error, NoData());
    }
}

// Turns a list such as [{key: "a", val: 1}, {key: "b", val: 2}] into {a: 1, b: 2}. Elements that
// are not objects are skipped, and of two with the same key the later one counts.
QuorinObject ValuesByKey(const QuorinList& items) {
    QuorinObject values;
    for (const QuorinValue& element : items) {
        if (const QuorinObject* item = element.As<QuorinObject>()) {
            values[item->SafeGetString("key")] = (*item)["val"];
        }
    }
    return values;
}

} // namespace

void UserAttributeGetter::GetUserAttribute(int userId, const std::string& key,
                                           GetUserAttributeCallback callback) const {
    RequestOne({{"userID", userId}, {"key", key}}, key, std::move(callback));
}

void UserAttributeGetter::GetUserAttribute(const std::string& providerId, const std::string& loginId,
                                           const std::string& key, GetUserAttributeCallback callback) const {
    RequestOne({{"provider", providerId}, {"login", loginId}, {"key", key}}, key, std::move(callback));
}

void UserAttributeGetter::GetUserAttributes(int userId, const std::vector<std::string>& keys,
                                            GetUserAttributesCallback callback) const {
    RequestMany({{"userID", userId}, {"keys", keys}}, std::move(callback));
}

void UserAttributeGetter::GetUserAttributes(const std::string& providerId, const std::string& loginId,
                                            const std::vector<std::string>& keys,
                                            GetUserAttributesCallback callback) const {
    RequestMany({{"provider", providerId}, {"login", loginId}, {"keys", keys}}, std::move(callback));
}

void UserAttributeGetter::RequestOne(QuorinObject requestData, const std::string& key,
                                     GetUserAttributeCallback callback) const {
    Ask(_communicator.Get(), "attr.get", std::move(requestData),
        [key, callback = std::move(callback)](const std::string& errorCode, const QuorinObject& data) {
            if (!callback) {
                return;
            }
            if (!HasData(data)) {
                callback(Error, key, nullptr);
            } else {
                // The server's code goes on unchanged, so a value can come together with a code
                // other than success. The key is the one in the reply, not the captured one.
                callback(errorCode, data.SafeGetString("key"), data["val"]);
            }
        });
}

void UserAttributeGetter::RequestMany(QuorinObject requestData, GetUserAttributesCallback callback) const {
    Ask(_communicator.Get(), "attr.getMulti", std::move(requestData),
        [callback = std::move(callback)](const std::string& errorCode, const QuorinObject& data) {
            if (!callback) {
                return;
            }
            // An empty list still gives an object, without entries, so a caller can tell "no
            // values" from "no list", which gives nullopt.
            if (const QuorinList* items = data.FindList("data")) {
                callback(errorCode, ValuesByKey(*items));
            } else {
                // Whatever code came with such a reply is replaced by "error".
                callback(Error, std::nullopt);
            }
        });
}

void UnauthorizedUserAttributeGetter::GetUserAttribute(const std::string& providerId, const std::string& userId,
                                                       const std::string& key,
                                                       GetUserAttributeCallback callback) const {
    // The userId travels as "login", the same field that UserAttributeGetter fills with its
    // loginId.
    Ask(_communicator.Get(), "auth.getAttr", {{"provider", providerId}, {"login", userId}, {"key", key}},
        [key, callback = std::move(callback)](const std::string& errorCode, const QuorinObject& data) {
            if (!callback) {
                return;
            }
            if (!HasData(data)) {
                // No name is known without data, so it is left empty, while the key is the one
                // asked for.
                callback(Error, "", key, nullptr);
            } else {
                callback(errorCode, data.SafeGetString("name"), data.SafeGetString("key"), data["val"]);
            }
        });
}

} // namespace Corvane::Quorin
