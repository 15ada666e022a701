#pragma once

#include "backend/client/core/QuorinClient.h"
#include "engine/core/Event.h"
#include "engine/core/Owner.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quorin {

class AbstractCommunicatorRequest;

/// Names the requests of a type, or only those whose data holds the entries of a pattern.
struct QuorinRequestDescriptor {
    std::string MessageType;
    QuorinObject Data;
};

/// Owns the connection of one context: it starts the client, restores a lost connection a few times, keeps the pending
/// requests and the room state, and tells the rest of the program what happens. It can be started again after Dispose.
/// For the main thread.
class QuorinCommunicator : public Engine::Owner {
public:
    explicit QuorinCommunicator(std::shared_ptr<QuorinConfig> config, TransportOrder order = DefaultTransportOrder);
    ~QuorinCommunicator() override;

    Engine::Event<> ConnectionSucceeded;
    /// With true while another attempt follows by itself.
    Engine::Event<bool> ConnectionFailed;
    /// A transport was dropped, and with it every pending request, whose callbacks are never called.
    Engine::Event<> ConnectionDisrupted;
    /// The type, the error code, the data (empty when there is none), and the request id, which is 0 for a push.
    Engine::Event<const std::string&, const std::string&, const QuorinObject&, int> MessageReceived;
    Engine::Event<> PreDestroy;

    const int InstanceId;
    bool AllowRequestsToWaitForLogin = true;
    int RestoreConnectionAttempts = 3;
    /// A request named here is not sent while an equal one awaits its reply; both get that reply.
    std::vector<QuorinRequestDescriptor> MergeableRequestTypes;

    /// Connects, or raises ConnectionFailed(false) at once when the device has no network.
    void Start();
    void InitClient();
    /// Ends the connection, or the attempt at one, with one ConnectionFailed(false).
    void Disconnect();
    void Dispose();

    /// Both drop pending requests without calling their callbacks.
    void DisposeRequests();
    void DisposeRoomRequests();

    /// Null before the first start and after Dispose.
    QuorinClient* Client() const { return _client.get(); }
    bool Connected() const { return _client && _client->Connected(); }
    bool LoggedIn() const { return _client && _client->LoggedIn(); }
    bool ConnectedKcp() const { return _client && _client->UdpClientConnected(); }
    bool ConnectedWebSocket() const { return _client && _client->WebSocketConnected(); }
    bool ConnectedHttp() const { return _client && _client->HttpClientConnected(); }
    std::string ConnectionId() const { return _client ? _client->ConnectionId() : ""; }
    Engine::Seconds CurrentRequestElapsed() const { return _client ? _client->CurrentRequestElapsed() : 0s; }
    /// Nothing until a logged-in client has heard of a room.
    std::optional<bool> RoomJoined() const { return LoggedIn() ? _roomJoined : std::nullopt; }

    bool BatchMode() const { return _client && _client->BatchMode(); }
    /// Does nothing without a client.
    void SetBatchMode(bool on);

    /// The pending requests, oldest first.
    const std::vector<std::shared_ptr<AbstractCommunicatorRequest>>& Requests() const { return _requests; }

private:
    friend class AbstractCommunicatorRequest;

    void CreateClient();
    void OnClientConnectionOpened();
    void OnClientConnectionClosed();
    void OnClientConnectionDisrupted();
    void OnClientUdpConnectionFailed();
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const QuorinObject* data,
                           int requestId);
    void UpdateRoomState(const std::string& messageType, const std::string& errorCode);
    Engine::Task<> DelayedInitClient();

    /// A handler that fails is traced and the others still run. Any of them may destroy the communicator.
    template <class... Args>
    void RaiseEvent(std::string_view name, const Engine::Event<Args...>& event, const auto&... args) const;

    const std::shared_ptr<QuorinConfig> _config;
    const TransportOrder _order;
    const std::shared_ptr<QuorinAnalyticsTracker> _analytics;
    const Logger _logger;

    std::shared_ptr<QuorinClient> _client;
    std::vector<std::shared_ptr<AbstractCommunicatorRequest>> _requests;
    std::optional<bool> _roomJoined;
    bool _disconnecting = false;
    int _restoreConnectionAttempt = 0;
    Engine::TaskHandle _delayedInit;
};

} // namespace Corvane::Quorin
