#pragma once

#include "backend/client/locator/ILogService.h"
#include "backend/client/websocket/WebSocketWrapper.h"
#include "engine/net/WebSocket.h"

#include <atomic>
#include <optional>
#include <stop_token>

namespace Corvane::Quorin {

/// What the three wrappers that the configuration can choose have in common: the engine's WebSocket.
class EngineWebSocketWrapper : public WebSocketWrapper {
public:
    ~EngineWebSocketWrapper() override { EngineWebSocketWrapper::Disconnect(); }

    std::string_view Name() const override { return _traits.name; }
    bool AutoPing() const override { return _traits.autoPing; }
    bool IsConnected() const override { return _open; }

    void Connect(const std::string& url) override;
    void Disconnect() override;
    void SendRequest(Bytes bytes) override;
    void Ping(std::function<void(bool pong)> callback) override;

protected:
    /// Where they differ.
    struct Traits {
        std::string_view name;
        bool autoPing;
        bool eventsOnMainThread;
        void (*traceClosure)(const Logger& logger, const Engine::WebSocket::Closure& closure);
    };

    explicit EngineWebSocketWrapper(const Traits& traits);

private:
    void Raise(std::function<void()> event) const;

    Traits _traits;
    Logger _logger;
    std::atomic<bool> _open = false;
    std::stop_source _cancellation; ///< Calls off the events that wait for the main thread.
    std::optional<Engine::WebSocket> _webSocket;
};

/// Leaves the pings to the transport's heartbeat.
class WebSocketDefaultWrapper final : public EngineWebSocketWrapper {
public:
    WebSocketDefaultWrapper();
};

/// Pings by itself, and raises its events on the main thread.
class WebSocketClientWrapper final : public EngineWebSocketWrapper {
public:
    WebSocketClientWrapper();
};

/// Pings by itself.
class WebSocketAltWrapper final : public EngineWebSocketWrapper {
public:
    WebSocketAltWrapper();
};

} // namespace Corvane::Quorin
