#pragma once

#include "backend/client/locator/ILogService.h"
#include "backend/client/websocket/WebSocketWrapper.h"
#include "engine/net/WebSocket.h"

#include <atomic>
#include <optional>
#include <span>
#include <stop_token>

namespace Corvane::Quorin {

/// Gathers the parts of one message in a buffer that grows to exactly the length of the longest message and stays so.
/// For one thread, but its size may be read from any.
class MessageBuffer {
public:
    explicit MessageBuffer(std::size_t size) : _bytes(size), _size(size) {}

    /// The whole message once its last part has come.
    std::optional<Bytes> Add(std::span<const std::uint8_t> part, bool last);
    /// Drops a message that will never be finished.
    void Clear() { _collected = 0; }
    std::size_t Size() const { return _size; }

private:
    Bytes _bytes;
    std::size_t _collected = 0;
    std::atomic<std::size_t> _size;
};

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
    void SendRequest(std::span<const std::uint8_t> data) override;
    void Ping(std::function<void(bool pong)> callback) override;

protected:
    /// Where they differ.
    struct Traits {
        std::string_view name;
        bool autoPing;
        bool eventsOnMainThread;
        void (*traceClosure)(const Logger& logger, const Engine::WebSocket::Closure& closure);
        /// When set, messages are read in parts of this size and gathered in a buffer of the other size at first.
        std::size_t receiveBufferSize = 0;
        std::size_t messageBufferSize = 0;
        /// After each message sent or received.
        std::chrono::milliseconds pause{0};
    };

    explicit EngineWebSocketWrapper(const Traits& traits);

    /// The length of the buffer that gathers a message read in parts.
    std::size_t MessageBufferSize() const { return _messageBuffer.Size(); }
    /// How many times the current socket has rested after reading a whole message.
    std::size_t ReceiveRests() const { return _webSocket ? _webSocket->ReaderRests() : 0; }

private:
    void Raise(std::function<void()> event) const;

    Traits _traits;
    Logger _logger;
    MessageBuffer _messageBuffer{_traits.messageBufferSize}; ///< For the socket's thread.
    std::atomic<bool> _open = false;
    std::stop_source _cancellation; ///< Calls off the events that wait for the main thread.
    std::optional<Engine::WebSocket> _webSocket;
};

/// Leaves the pings to the transport's heartbeat.
class WebSocketDefaultWrapper final : public EngineWebSocketWrapper {
public:
    WebSocketDefaultWrapper();
};

/// Pings by itself, and raises its events on the main thread. It reads a message in parts of the receive buffer's size,
/// one after the other, and rests after each whole message in either direction, so that at most about twenty a second
/// pass each way.
class WebSocketClientWrapper final : public EngineWebSocketWrapper {
public:
    static constexpr std::chrono::milliseconds MESSAGE_PAUSE{50};

    WebSocketClientWrapper(std::size_t receiveBufferSize, std::size_t messageBufferSize);

    using EngineWebSocketWrapper::MessageBufferSize;
    using EngineWebSocketWrapper::ReceiveRests;
};

/// Pings by itself.
class WebSocketAltWrapper final : public EngineWebSocketWrapper {
public:
    WebSocketAltWrapper();
};

} // namespace Corvane::Quorin
