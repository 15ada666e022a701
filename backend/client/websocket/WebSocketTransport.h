#pragma once

#include "backend/client/transport/StrandTransport.h"
#include "backend/client/websocket/WebSocketWrapper.h"

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <variant>
#include <vector>

namespace Corvane::Quorin {

/// The clockwork of a WebSocketTransport. Only tests change it.
struct WebSocketTiming {
    static constexpr std::chrono::seconds HEARTBEAT_INTERVAL{30};
    static constexpr std::chrono::milliseconds HEARTBEAT_TASK_DELAY{5000};
    static constexpr std::chrono::milliseconds CHECK_CONNECTION_TIMEOUT{5000};

    /// Between two passes of the send loop, each of which sends at most one message and one batch.
    std::chrono::milliseconds sendPass{100};
    /// From a heartbeat ping or a received message to the next heartbeat ping.
    std::chrono::milliseconds heartbeatInterval = HEARTBEAT_INTERVAL;
    std::chrono::milliseconds heartbeatTaskDelay = HEARTBEAT_TASK_DELAY;
    /// The silence after a request at which the connection is put to the test.
    std::chrono::milliseconds checkConnectionTimeout = CHECK_CONNECTION_TIMEOUT;
};

/// Carries envelopes as binary WebSocket messages, and watches over the connection once the user is logged in.
class WebSocketTransport final : public StrandTransport {
public:
    static constexpr std::array<std::uint8_t, 2> COMPRESSED_HEADER{0xAA, 0xBB};
    static constexpr std::array<std::uint8_t, 2> BATCH_HEADER{0xAA, 0xBC};

    /// A test may give the socket; otherwise the configuration chooses it.
    WebSocketTransport(std::shared_ptr<QuorinConfig> config, std::shared_ptr<QuorinAnalyticsTracker> analytics,
                       std::shared_ptr<WebSocketWrapper> webSocket = nullptr, WebSocketTiming timing = {});

    bool Started() const override { return _started; }
    bool Connected() const override { return _started && _connected && !_closed; }
    bool ConnectionEstablished() const override { return _connected; }
    /// Unlike the other transports it is unverified by the time it reports a closure, so the client moves on to HTTP.
    bool ConnectionVerified() const override { return _loggedIn; }
    TransportInfo Info() const override { return {TransportProtocol::WebSocket, std::string(_webSocket->Name())}; }

    void Connect() override;
    /// Reports no closure.
    void Disconnect() override;
    void SendMessage(QuorinObject message) override;
    void SendBatch(std::vector<QuorinObject> messages) override;
    void SetLoggedIn(bool loggedIn) override;

    /// Turns false at the login when the socket pings by itself.
    bool HeartbeatEnabled() const { return _heartbeatEnabled; }
    void SetHeartbeatEnabled(bool enabled);
    /// Whether a request has gone unanswered and no sign of life has come since.
    bool BadConnection() const { return _badConnection; }

    /// The envelope in a frame from the server; nothing when it holds none. Once connected, for the strand only.
    std::optional<QuorinObject> ReadMessage(std::span<const std::uint8_t> frame);

private:
    using Batch = std::vector<QuorinObject>;
    using Outgoing = std::variant<QuorinObject, Batch>;
    using Clock = std::chrono::steady_clock;

    void OpenSocket();
    void OnWebSocketConnected();
    void OnWebSocketClosed();
    void ProcessWebSocketMessage(const Bytes& frame);

    void Enqueue(Outgoing outgoing);
    void SendTask();
    void StopSendTask();
    void DoSendRequest(const QuorinObject& message);
    void DoSendBatch(const Batch& messages);
    Bytes SerializeMessage(const QuorinObject& message);

    void StartCheckConnection();
    void StopCheckConnection();
    void CheckConnectionTask();

    void UpdateHeartbeat();
    void HeartbeatTask();
    void ResetHeartbeatTimer();

    WebSocketTiming _timing;
    std::atomic<bool> _started = false;
    std::atomic<bool> _connected = false; ///< The socket has opened, whatever came after.
    std::atomic<bool> _closed = false;
    std::atomic<bool> _loggedIn = false;
    std::atomic<bool> _heartbeatEnabled = true;
    std::atomic<bool> _badConnection = false;

    // These belong to the strand.
    const std::shared_ptr<WebSocketWrapper> _webSocket;
    std::deque<Outgoing> _sendQueue;
    bool _sendTaskRunning = false;
    std::stop_source _sendTaskCancellation;
    std::stop_source _checkConnectionCancellation;
    std::stop_source _heartbeatCancellation;
    Clock::time_point _heartbeatTrigger;
    bool _heartbeatPingPending = false;
    bool _heartbeatPingForced = false;
};

} // namespace Corvane::Quorin
