/*
 * Takes a request envelope from a transport through logging, access checks and a handler, and
 * sends the outcome back through the same session. Serve drives this: Record writes the masked
 * request, Dispatch picks a queued script or the registered handler, and Send adds an
 * acknowledgement number where one is wanted. A single recursive mutex guards the handler tables,
 * sessions, pending acknowledgements and random numbers. It stays locked while a handler runs,
 * which is why a handler can call Push or Script on its own thread. Sessions are held weakly, so
 * their transports decide how long they live.
 */
#include "server/backend/Backend.h"

#include "engine/core/Log.h"
#include "engine/storage/LineLog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

namespace LocalServer {
namespace {

// Replaces the whole value under a secret key, even an object, and descends into everything else.
// Array items have their index as key and so are searched in turn: {"list":[{"token":"x"}]}
// becomes {"list":[{"token":"***"}]}.
void MaskSecrets(Json& value) {
    static constexpr std::array<std::string_view, 5> Secrets{"auth", "authInt", "ckey", "password", "token"};
    if (!value.is_structured()) {
        return;
    }
    for (const auto& [key, item] : value.items()) {
        if (std::ranges::find(Secrets, key) != Secrets.end()) {
            item = "***";
        } else {
            MaskSecrets(item);
        }
    }
}

} // namespace

Backend::Backend(std::filesystem::path requestLog, std::set<std::string> clientKeys)
    : _requestLogPath(std::move(requestLog)), _clientKeys(std::move(clientKeys)) {
    Handle("server.ping", [](Call&) { return "ok"; });
    Handle("ack.ack", [this](Call& call) {
        // The erase counts what it removed, so a repeated or unknown ackID gets "paramsWrong". A
        // missing one throws, which Dispatch turns into the same code.
        return _unacknowledged.erase(call.data.at("ackID").get<int>()) > 0 ? "ok" : "paramsWrong";
    });
}

void Backend::Handle(std::string type, Handler handler) {
    const std::scoped_lock lock(_mutex);
    // A second handler for a type replaces the first.
    _handlers[std::move(type)] = std::move(handler);
}

void Backend::Script(const std::string& type, Handler once) {
    const std::scoped_lock lock(_mutex);
    _scripts[type].push_back(std::move(once));
}

void Backend::Script(const std::string& type, std::string errorCode) {
    // The null becomes the reply's data, which makes Serve leave "data" out.
    Script(type, std::move(errorCode), nullptr);
}

void Backend::Script(const std::string& type, std::string errorCode, const Json& data) {
    // Error code and data are copied into the script, since it may run long after the caller's own
    // are gone.
    Script(type, [errorCode = std::move(errorCode), data](Call& call) {
        call.reply = data;
        return errorCode;
    });
}

void Backend::Push(const std::string& type, const Json& data, bool wantsAck) {
    const std::scoped_lock lock(_mutex);
    for (const auto& session : Sessions()) {
        if (session->userId != 0 && session->Transport() != "http") {
            // With wantsAck, every receiver gets an ackID of its own, so a push to three sessions
            // adds three to Unacknowledged.
            Send(*session, {{"t", type}, {"errorCode", "ok"}, {"data", data}}, wantsAck);
        }
    }
}

void Backend::DropConnections() {
    const std::scoped_lock lock(_mutex);
    for (const auto& session : Sessions()) {
        session->Close();
    }
}

std::vector<Json> Backend::Requests(const std::string& type) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Json> requests;
    std::ifstream log(_requestLogPath);
    for (std::string line; std::getline(log, line);) {
        // A line that does not parse yields a discarded value instead of an exception; it is no
        // object and is skipped. The data returned has its secrets masked, as Record wrote it.
        if (Json request = Json::parse(line, nullptr, false); request.is_object() && request["t"] == type) {
            requests.push_back(std::move(request["data"]));
        }
    }
    return requests;
}

std::size_t Backend::Unacknowledged() const {
    const std::scoped_lock lock(_mutex);
    return _unacknowledged.size();
}

void Backend::Open(std::weak_ptr<Session> session) {
    const std::scoped_lock lock(_mutex);
    // Expired entries are swept here, when a new session arrives, so the list does not grow with
    // every past connection.
    std::erase_if(_sessions, [](const auto& known) { return known.expired(); });
    _sessions.push_back(std::move(session));
}

void Backend::Serve(Session& session, const Json& envelope) {
    const std::scoped_lock lock(_mutex);
    // A missing or non-string "t" throws to the transport before anything is logged. Missing data
    // counts as an empty object, while data of another kind, such as an array, is logged and then
    // answered with "paramsWrong".
    const auto type = envelope.at("t").get<std::string>();
    const Json data = envelope.value("data", Json::object());
    Record(session, type, data);

    Json replyData;
    Call call{.data = data, .reply = replyData, .session = session};
    const std::string errorCode = data.is_object() ? Dispatch(type, call) : "paramsWrong";
    // The remainder is 0 to 99, so 0 percent never strikes and 100 always does. The handler has
    // already run by now: its effects stand even if the client gets garbage.
    if (errorCode == Garbage || std::cmp_less(_random() % 100, faults.garbageReplyPercent.load())) {
        SendGarbage(session);
    } else if (errorCode != NoReply) {
        Json reply = {{"t", type}, {"id", envelope.value("id", 0)}, {"errorCode", errorCode}};
        if (!replyData.is_null()) {
            reply["data"] = std::move(replyData);
        }
        Send(session, std::move(reply), call.wantsAck);
    }
}

std::string Backend::Dispatch(const std::string& type, Call& call) {
    // A userId of 0 means not logged in. Such a session may ping freely, but needs a client key
    // for login and "auth." requests and is refused all others.
    if (call.session.userId == 0 && type != "server.ping") {
        if (type != "user.login" && !type.starts_with("auth.")) {
            return "notLoggedIn";
        }
        if (!CheckClientKey(call)) {
            return "wrongToken";
        }
    }
    try {
        if (const auto scripts = _scripts.find(type); scripts != _scripts.end() && !scripts->second.empty()) {
            // The script leaves the queue before it runs, so it is spent even if it throws, and it
            // may queue another for the same type.
            const Handler once = std::move(scripts->second.front());
            scripts->second.pop_front();
            return once(call);
        }
        const auto handler = _handlers.find(type);
        return handler != _handlers.end() ? handler->second(call) : "unknownMessageType";
    } catch (const std::exception& error) {
        Engine::Log::Warning("[Backend] {} failed: {}", type, error.what());
        // Drops what the handler had filled in before it threw, so the error goes out without
        // data.
        call.reply = nullptr;
        return "paramsWrong";
    }
}

/// Only the first item of a batch carries the key, so a session that has shown it need not show it again.
bool Backend::CheckClientKey(Call& call) const {
    if (const auto key = call.data.find("ckey"); key != call.data.end()) {
        call.session.showedClientKey = key->is_string() && IsClientKey(key->get<std::string>());
    }
    return call.session.showedClientKey;
}

// The data is taken by value, so that masking leaves the handler's copy untouched.
void Backend::Record(const Session& session, const std::string& type, Json data) {
    MaskSecrets(data);
    const Json line = {{"transport", session.Transport()}, {"t", type}, {"data", std::move(data)}};
    Engine::LineLog::Append(_requestLogPath, Engine::ToText(line) + '\n', LargestRequestLog);
}

void Backend::Send(Session& session, Json envelope, bool wantsAck) {
    if (wantsAck) {
        // Numbers start at 1 and are shared by all sessions, so an ackID identifies one message
        // across the whole backend.
        envelope["ackID"] = ++_lastAckId;
        _unacknowledged.insert(_lastAckId);
    }
    session.Send(envelope);
}

void Backend::SendGarbage(Session& session) {
    // Between 2 and 201 bytes.
    Bytes garbage(2 + _random() % 200);
    std::ranges::generate(garbage, [this] { return static_cast<std::uint8_t>(_random()); });
    session.SendGarbage(std::move(garbage));
}

// The strong references keep each session alive while the caller loops over them. The caller must
// hold the mutex.
std::vector<std::shared_ptr<Session>> Backend::Sessions() const {
    std::vector<std::shared_ptr<Session>> sessions;
    for (const auto& known : _sessions) {
        if (auto session = known.lock()) {
            sessions.push_back(std::move(session));
        }
    }
    return sessions;
}

} // namespace LocalServer
