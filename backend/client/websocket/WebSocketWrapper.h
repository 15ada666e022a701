#pragma once

#include "backend/client/message/QuorinObject.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Quorin {

/// The socket under a WebSocketTransport. Its operations are for one thread at a time. Its events are set before
/// Connect and may come on any thread, from where they must not call back into it.
class WebSocketWrapper {
public:
    static constexpr std::chrono::milliseconds CONNECTION_TIMEOUT{5000};

    /// Disconnects.
    virtual ~WebSocketWrapper() = default;

    /// The class name, which analytics report as the transport's implementation.
    virtual std::string_view Name() const = 0;
    /// Whether it keeps the connection alive by itself. If so, Ping answers at once, without a pong.
    virtual bool AutoPing() const = 0;
    virtual bool IsConnected() const = 0;

    /// Drops any earlier socket and returns at once.
    virtual void Connect(const std::string& url) = 0;
    /// No event follows, not even OnConnectionClosed.
    virtual void Disconnect() = 0;
    /// Sends one binary message, or drops it when not connected.
    virtual void SendRequest(Bytes bytes) = 0;
    /// The same for a slice of an array, which it copies first, so that the caller may reuse the array at once.
    virtual void SendRequest(std::span<const std::uint8_t> data) = 0;
    virtual void Ping(std::function<void(bool pong)> callback) = 0;

    std::function<void()> OnConnectionOpened;
    /// Raised once, when the socket closed, failed, or did not open in time.
    std::function<void()> OnConnectionClosed;
    std::function<void(Bytes)> ProcessMessage;
};

} // namespace Corvane::Quorin
