#pragma once

#include "server/backend/Session.h"
#include "server/backend/Wire.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace LocalServer {

/// A request on its way through its handler.
struct Call {
    const Json& data; ///< Always an object.
    Json& reply;      ///< The "data" of the reply, which has none while this is null.
    Session& session;
    bool wantsAck = false; ///< Set it to have the client acknowledge the reply.
};

/// Serves one message type and returns the reply's error code. If it throws, the code is "paramsWrong".
using Handler = std::function<std::string(Call&)>;

/// Trouble to make on purpose. It may be changed while the server runs.
struct Faults {
    std::atomic<int> datagramLossPercent; ///< In each direction.
    std::atomic<int> garbageReplyPercent;
};

/// The game's backend, whatever the transport: it checks who is asking, records the request and passes it to the
/// handler of its type. Any thread may call it; handlers run one at a time and may call back into it.
class Backend {
public:
    /// Error codes that only a handler uses: to stay silent, and to answer with bytes that mean nothing.
    static constexpr const char* NoReply = "(no reply)";
    static constexpr const char* Garbage = "(garbage)";

    /// The request log loses its older half when it outgrows this.
    static constexpr std::size_t LargestRequestLog = 4 << 20;

    /// Every request is appended to `requestLog`. A client must show one of `clientKeys` before it has logged in.
    Backend(std::filesystem::path requestLog, std::set<std::string> clientKeys);

    bool IsClientKey(const std::string& key) const { return _clientKeys.contains(key); }

    /// Serves a message type from now on. A feature adds its handlers from a file of its own, as AuthHandlers does.
    void Handle(std::string type, Handler handler);

    /// Answers the next request of a type in place of its handler. Scripts for one type take their turns.
    void Script(const std::string& type, Handler once);
    void Script(const std::string& type, std::string errorCode);
    void Script(const std::string& type, std::string errorCode, const Json& data);

    /// Sends a message that nobody asked for to everyone who is logged in, except over HTTP, which has no way to.
    void Push(const std::string& type, const Json& data, bool wantsAck = false);
    /// Closes every connection and ends every HTTP session.
    void DropConnections();

    /// The data of this type's requests as the request log has them, oldest first.
    std::vector<Json> Requests(const std::string& type) const;
    /// How many messages still wait for the acknowledgement they asked for.
    std::size_t Unacknowledged() const;

    /// For transports: a session can be pushed to and dropped for as long as it lives.
    void Open(std::weak_ptr<Session> session);
    /// For transports: serves one envelope. The answers go to Session::Send before it returns.
    void Serve(Session& session, const Json& envelope);

    Faults faults;
    Traffic traffic;

private:
    std::string Dispatch(const std::string& type, Call& call);
    bool CheckClientKey(Call& call) const;
    void Record(const Session& session, const std::string& type, Json data);
    void Send(Session& session, Json envelope, bool wantsAck);
    void SendGarbage(Session& session);
    std::vector<std::shared_ptr<Session>> Sessions() const;

    std::filesystem::path _requestLogPath;
    std::set<std::string> _clientKeys;

    mutable std::recursive_mutex _mutex;
    std::map<std::string, Handler> _handlers;
    std::map<std::string, std::deque<Handler>> _scripts;
    std::vector<std::weak_ptr<Session>> _sessions;
    std::set<int> _unacknowledged;
    int _lastAckId = 0;
    std::minstd_rand _random;
};

} // namespace LocalServer
