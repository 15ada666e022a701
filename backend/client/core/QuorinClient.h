#pragma once

#include "backend/client/core/ResponseMonitor.h"
#include "backend/client/core/TransportOrder.h"
#include "engine/core/Event.h"
#include "engine/core/RealTimeHold.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Quorin {

/// The wire-level client of one context. It tries the transports in order until the server answers on one, numbers and
/// batches the requests, recognises the login reply and acknowledges the messages that ask for it.
///
/// It lives on the main thread, in a shared_ptr. What a transport reports is posted there first. A handler may call
/// back into the client, or let go of it.
class QuorinClient : public std::enable_shared_from_this<QuorinClient> {
public:
    static constexpr int QUORIN_VERSION = 6;
    static constexpr std::size_t MAX_BATCH_SIZE = 5;

    explicit QuorinClient(std::shared_ptr<QuorinConfig> config, TransportOrder order = DefaultTransportOrder);
    ~QuorinClient();

    Engine::Event<> ConnectionOpened;
    /// A transport was dropped, whether or not another follows. It comes before ConnectionClosed.
    Engine::Event<> ConnectionDisrupted;
    /// No transport is left, a verified connection was lost, or Disconnect was called.
    Engine::Event<> ConnectionClosed;
    /// The dropped transport was the KCP one.
    Engine::Event<> UdpConnectionFailed;
    Engine::Event<> LoginSucceeded;
    Engine::Event<const std::string&> LoginFailed;
    /// The type, the error code, the data or null, and the request id, which is 0 for a push.
    Engine::Event<const std::string&, const std::string&, const QuorinObject*, int> MessageReceived;

    void Connect();
    /// Also ends an attempt that is still pending. Its events are raised before it returns.
    void Disconnect();
    /// Disconnects without ConnectionClosed.
    void Dispose();

    /// Each gives the request's id, or 0 when there is no connection to send on.
    int SendRequest(std::string_view messageType, std::optional<QuorinObject> data);
    int SendRequest(QuorinObject message);

    /// In batch mode requests are held back until there are five, or until the mode is switched off.
    bool BatchMode() const { return _batch.has_value(); }
    void SetBatchMode(bool on);

    /// It is connected or on its way.
    bool HasTransport() const { return _transport != nullptr; }
    bool Connected() const { return _transport && _transport->Connected(); }
    bool LoggedIn() const { return _loggedIn && Connected(); }
    bool UdpClientConnected() const { return ConnectedOver(TransportProtocol::Kcp); }
    bool WebSocketConnected() const { return ConnectedOver(TransportProtocol::WebSocket); }
    bool HttpClientConnected() const { return ConnectedOver(TransportProtocol::Http); }
    const std::string& ConnectionId() const { return _connectionId; }
    TransportInfo GetTransportInfo() const { return _transport ? _transport->Info() : TransportInfo(); }

    /// The time since the last single request went out; zero before the first.
    Engine::Seconds CurrentRequestElapsed() const;

private:
    using Stamp = std::chrono::steady_clock::time_point;

    bool ConnectedOver(TransportProtocol protocol) const;
    bool StartNextTransport();
    void ListenTo(Transport& transport);
    /// Gives the protocol of the transport that it dropped, if there was one.
    std::optional<TransportProtocol> DropTransport();
    void AnnounceDrop(std::optional<TransportProtocol> dropped);
    void OnTransportConnectionOpened();
    void OnTransportConnectionClosed(bool verified);

    void AddIdentity(QuorinObject& message) const;
    void DoSendRequest(QuorinObject message);
    void FlushBatchedRequests();
    void ProcessMessage(const QuorinObject& message);
    void ProcessLoginResponse(const std::string& errorCode, const QuorinObject* data);

    /// Gives the error callback for raising an event: it traces a handler's failure and reports it to analytics.
    auto ReportFailureOf(std::string_view event, std::string tracePrefix = "", QuorinObject properties = {}) const;

    const std::shared_ptr<QuorinConfig> _config;
    const TransportOrder _order;
    const std::shared_ptr<QuorinAnalyticsTracker> _analytics;
    const Logger _logger;
    ResponseMonitor _responseMonitor;

    std::deque<TransportFactory> _transportsLeft;
    std::shared_ptr<Transport> _transport;
    std::optional<Engine::RealTimeHold> _connecting;
    bool _loggedIn = false;
    std::string _connectionId;
    int _lastRequestId = 0;
    std::optional<std::vector<QuorinObject>> _batch;
    Stamp _connectionStart;
    std::optional<Stamp> _serverReactionStart;
};

} // namespace Corvane::Quorin
