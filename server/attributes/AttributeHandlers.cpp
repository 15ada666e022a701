/*
 * Answers the attribute requests of the backend. A read first settles which user it is about, then
 * lets a Reader shape that user's values into the reply; a write goes to the sender's own user
 * alone. The handlers return the result code as text and put their data into the call's reply.
 */
#include "server/attributes/AttributeHandlers.h"

#include "server/attributes/Attributes.h"
#include "server/backend/Backend.h"
#include "server/backend/Users.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace LocalServer {
namespace {

/// Fills the reply to a request for values, given those of the user it is about.
using Reader = void (*)(Call& call, const Json& values);

Json Item(const std::string& key, const Json& value) {
    return {{"key", key}, {"val", value}};
}

void ReadOne(Call& call, const Json& values) {
    const std::string key = call.data.at("key");
    // Puts "key" and "val" at the top level of the reply, beside members that are already there.
    // An unknown key throws.
    call.reply.update(Item(key, values.at(key)));
}

void ReadNamed(Call& call, const Json& values) {
    call.reply["data"] = Json::array();
    // The items follow the order of the request, and a key named twice is answered twice.
    for (const std::string key : call.data.at("keys")) {
        call.reply["data"].push_back(Item(key, values.at(key)));
    }
}

void ReadAll(Call& call, const Json& values) {
    call.reply["data"] = Json::array();
    for (const auto& [key, value] : values.items()) {
        call.reply["data"].push_back(Item(key, value));
    }
}

/// The user whom a request names, or else its sender.
std::optional<int> Subject(Users& users, const Call& call) {
    if (call.data.contains("provider")) {
        return users.OwnerOf({.provider = call.data.at("provider"), .login = call.data.at("login")});
    }
    // A session that is not logged in has user 0, whatever "userID" it sends. For a session of
    // user 7, a request with "userID" 12 is about 12, and one without is about 7.
    const int userId = call.session.userId == 0 ? 0 : call.data.value("userID", call.session.userId);
    return users.Exists(userId) ? std::optional(userId) : std::nullopt;
}

std::string ReadOfSubject(Attributes& attributes, Users& users, Reader read, Call& call) {
    const std::optional<int> userId = Subject(users, call);
    if (!userId) {
        return "noSuchUser";
    }
    // Must come before the reader, which adds to the reply; assigning afterwards would discard the
    // values.
    call.reply = {{"userID", *userId}, {"name", Users::NameOf(*userId)}};
    read(call, attributes.Of(*userId));
    return "ok";
}

std::string ReadOwn(Attributes& attributes, bool listsUnwritten, Call& call) {
    const int userId = call.session.userId;
    ReadAll(call, listsUnwritten ? attributes.Of(userId) : attributes.Held(userId));
    return "ok";
}

std::string SetOne(Attributes& attributes, Call& call) {
    const std::string key = call.data.at("key");
    attributes.Set(call.session.userId, Json::object({{key, call.data.at("val")}}));
    // Reads the value back from the store, so that a null sent for "gameTime" is answered with the
    // 0 it stands for.
    ReadOne(call, attributes.Of(call.session.userId));
    return "ok";
}

std::string SetMany(Attributes& attributes, Call& call) {
    Json values = Json::object();
    for (const Json& change : call.data.at("data")) {
        if (change.at("action") != "set") {
            // Returns before anything is stored, so one unsupported action rejects the whole
            // request.
            return "paramsWrong";
        }
        // A key that occurs twice keeps its last value.
        values[change.at("key").get<std::string>()] = change.at("val");
    }
    attributes.Set(call.session.userId, values);
    // Echoes the values as they were sent: unlike in SetOne, a null stays null here.
    ReadAll(call, values);
    return "ok";
}

} // namespace

void AddAttributeHandlers(Backend& backend, Attributes& attributes, Users& users, bool listsUnwritten) {
    const auto ofSubject = [&](Reader read) {
        // The handlers hold references, so the attributes and users must outlive any call the
        // backend makes to them.
        return std::bind_front(ReadOfSubject, std::ref(attributes), std::ref(users), read);
    };
    backend.Handle("attr.get", ofSubject(ReadOne));
    backend.Handle("auth.getAttr", ofSubject(ReadOne));
    backend.Handle("attr.getMulti", ofSubject(ReadNamed));
    backend.Handle("attr.getPublic", ofSubject(ReadAll));
    const auto own = std::bind_front(ReadOwn, std::ref(attributes), listsUnwritten);
    backend.Handle("attr.getAll", own);
    backend.Handle("attr.getPrivate", own);
    backend.Handle("attr.set", std::bind_front(SetOne, std::ref(attributes)));
    backend.Handle("attr.setMulti", std::bind_front(SetMany, std::ref(attributes)));
}

} // namespace LocalServer
