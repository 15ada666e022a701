#pragma once

#include "backend/client/analytics/QuorinAnalyticsTracker.h"
#include "backend/client/config/QuorinConfig.h"
#include "backend/client/locator/ILogService.h"
#include "backend/client/message/QuorinObject.h"
#include "backend/client/messagepack/MessagePackSerializer.h"
#include "backend/client/transport/QuorinMessageCompressor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Quorin {

enum class TransportProtocol { Undefined, Kcp, WebSocket, Http };

std::string_view ToString(TransportProtocol protocol);

struct TransportInfo {
    TransportProtocol Protocol = TransportProtocol::Undefined;
    std::string ClientImplementation;
};

/// Carries message envelopes to the backend and back, for one connection attempt. It is owned through a shared_ptr and
/// driven from the main thread; work that it runs elsewhere keeps it alive, so nobody ever waits for it.
class Transport : public std::enable_shared_from_this<Transport> {
public:
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    virtual ~Transport() = default;

    /// Set these before Connect. They are called on any thread, one at a time, and no call begins after Dispose.
    std::function<void(Transport&)> ConnectionOpenedHandler;
    std::function<void(Transport&)> ConnectionClosedHandler; ///< Also when the attempt fails.
    std::function<void(QuorinObject)> MessageReceivedHandler;

    /// It is connecting or connected.
    virtual bool Started() const = 0;
    /// It can send.
    virtual bool Connected() const = 0;
    /// The connection opened during this attempt.
    virtual bool ConnectionEstablished() const = 0;
    /// The server has answered on it. It still holds its value inside the closed handler.
    virtual bool ConnectionVerified() const = 0;
    virtual TransportInfo Info() const = 0;

    virtual void Connect() = 0;
    virtual void Disconnect() = 0;
    virtual void SendMessage(QuorinObject message) = 0;
    virtual void SendBatch(std::vector<QuorinObject> messages) = 0;

    /// The client says so once the server has accepted its login.
    virtual void SetLoggedIn(bool /*loggedIn*/) {}

    /// Disconnects for good, without a call of the closed handler.
    void Dispose();

protected:
    Transport(std::string_view loggerName, std::shared_ptr<QuorinConfig> config,
              std::shared_ptr<QuorinAnalyticsTracker> analytics);

    bool IsDisposed() const { return _disposed; }

    void RaiseOpened();
    void RaiseClosed();
    void RaiseMessage(QuorinObject message);

    const std::shared_ptr<QuorinConfig> _config;
    const std::shared_ptr<QuorinAnalyticsTracker> _analytics;
    const Logger _logger;

    // Both reuse a buffer, so a transport uses each from one strand.
    QuorinMessageCompressor _messageCompressor;
    MessagePack::MessagePackSerializer _messageSerializer{10240};

private:
    std::atomic<bool> _disposed = false;
};

} // namespace Corvane::Quorin
