/*
 * Turns a POST into calls of Backend::Serve and gathers what the session was sent into one
 * response body. A mutex is held for the whole of a Post, so requests are served one after
 * another. A session starts out temporary and is stored under its token once it has logged in.
 */
#include "server/backend/HttpEndpoint.h"

#include "server/backend/Backend.h"
#include "server/backend/Secrets.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <utility>

namespace LocalServer {

class HttpEndpoint::HttpSession : public Session {
public:
    std::string_view Transport() const override { return "http"; }

    void Send(const Json& envelope) override {
        _replies.push_back(envelope);
        // The token goes only into the reply to a login that worked, and into the stored copy, as
        // the envelope is const.
        if (userId != 0 && envelope.at("t") == "user.login") {
            _replies.back()["data"]["token"] = token;
        }
    }
    void SendGarbage(Bytes garbage) override { _garbage = std::move(garbage); }
    // Only sets a flag, which the next Post acts on. Taking the endpoint's mutex here could
    // deadlock: DropConnections holds the backend's mutex, and Post locks the two in the opposite
    // order.
    void Close() override { closed = true; }

    /// The body that holds all that was sent since the last call.
    std::string TakeResponse() {
        Json replies = std::exchange(_replies, Json::array());
        // Garbage displaces any replies, and silence gives an empty body. One reply goes out bare,
        // two or more inside "server.responses".
        if (const Bytes garbage = std::exchange(_garbage, {}); !garbage.empty() || replies.empty()) {
            return {garbage.begin(), garbage.end()};
        }
        return Engine::ToText(replies.size() == 1 ? replies[0] : Json{{"t", "server.responses"}, {"data", replies}});
    }

    const std::string token = NewSecret();
    std::atomic<bool> closed = false;

private:
    Json _replies = Json::array();
    Bytes _garbage;
};

std::string HttpEndpoint::Post(const std::string& body, const std::string& bearerToken) {
    const Json envelope = Engine::ParseJson(body, "request");
    const bool isBatch = envelope.at("t") == "server.batch";
    _backend.traffic.batches += isBatch;

    const std::scoped_lock lock(_mutex);
    std::erase_if(_sessionsByToken, [](const auto& entry) { return entry.second->closed.load(); });
    const auto known = _sessionsByToken.find(bearerToken);
    // An unknown token is refused, whereas an empty one starts a new session.
    if (known == _sessionsByToken.end() && !bearerToken.empty()) {
        return Json{{"t", envelope.at("t")}, {"id", envelope.value("id", 0)}, {"errorCode", "notLoggedIn"}}.dump();
    }
    const auto session = known != _sessionsByToken.end() ? known->second : std::make_shared<HttpSession>();
    for (const Json& item : isBatch ? envelope.at("data").at("list") : Json::array({envelope})) {
        // Items share the session and run in order, so a login lets the items after it through.
        _backend.Serve(*session, item);
    }
    // For a session already stored, emplace returns false, so Open is called once per login
    // session.
    if (session->userId != 0 && _sessionsByToken.emplace(session->token, session).second) {
        _backend.Open(session);
    }
    return session->TakeResponse();
}

} // namespace LocalServer
