/*
 * Adapts the engine's WebSocket to the interface that the transport uses, in three variants that
 * differ only in their traits. Connect builds a new socket whose handlers update the open flag and
 * raise the wrapper's events, either directly on the socket's thread or by way of the main thread.
 * Messages that arrive in parts are first joined in a buffer. Disconnect destroys the socket and
 * calls off events that are still waiting.
 */
#include "backend/client/websocket/WebSocketWrappers.h"

#include "backend/client/locator/QuorinServices.h"
#include "engine/core/MainThread.h"

#include <algorithm>
#include <utility>

namespace Corvane::Quorin {
namespace {

using Closure = Engine::WebSocket::Closure;

/// The reason to log for a closure, after a line of its own for a time-out.
std::string_view TraceTimeout(const Logger& logger, const Closure& closure) {
    if (closure.cause != Closure::Cause::ConnectTimedOut) {
        return closure.reason;
    }
    logger.Trace("WaitForConnection - Connection timed out");
    return "WebSocketWrapper - Connection timed out";
}

void TraceDefaultClosure(const Logger& logger, const Closure& closure) {
    if (closure.cause == Closure::Cause::ConnectFailed || closure.cause == Closure::Cause::SocketError) {
        logger.Trace("OnWebSocketError: {}", closure.reason);
    }
    // The argument is evaluated before the call, so on a time-out the line from TraceTimeout comes
    // before this one.
    logger.Trace("OnWebSocketClosed: {}", TraceTimeout(logger, closure));
}

void TraceClientClosure(const Logger& logger, const Closure& closure) {
    if (closure.cause == Closure::Cause::ConnectFailed || closure.cause == Closure::Cause::ConnectTimedOut) {
        logger.Trace("Connection failed: {}", closure.reason);
    }
    // The reason is replaced by a fixed text when the server closed the connection. A failed
    // attempt gets both lines.
    logger.Trace("[WebSocketWrapper] OnWebSocketClosed: {}",
                 closure.cause == Closure::Cause::ClosedByPeer ? "Server disconnected" : closure.reason);
}

void TraceAltClosure(const Logger& logger, const Closure& closure) {
    logger.Trace("OnWebSocketClosed: {} - {}", closure.status, TraceTimeout(logger, closure));
}

} // namespace

WebSocketDefaultWrapper::WebSocketDefaultWrapper()
    : EngineWebSocketWrapper({.name = "WebSocketDefaultWrapper", .traceClosure = TraceDefaultClosure}) {}

WebSocketClientWrapper::WebSocketClientWrapper(std::size_t receiveBufferSize, std::size_t messageBufferSize)
    : EngineWebSocketWrapper({.name = "WebSocketClientWrapper",
                              .autoPing = true,
                              .eventsOnMainThread = true,
                              .traceClosure = TraceClientClosure,
                              .receiveBufferSize = receiveBufferSize,
                              .messageBufferSize = messageBufferSize,
                              .pause = MESSAGE_PAUSE}) {}

WebSocketAltWrapper::WebSocketAltWrapper()
    : EngineWebSocketWrapper({.name = "WebSocketAltWrapper", .autoPing = true, .traceClosure = TraceAltClosure}) {}

// _traits must stay declared before _messageBuffer, whose initializer reads its size from it.
EngineWebSocketWrapper::EngineWebSocketWrapper(const Traits& traits)
    : _traits(traits), _logger(QuorinServices::LogService().GetLogger(traits.name)) {}

std::optional<Bytes> MessageBuffer::Add(std::span<const std::uint8_t> part, bool last) {
    const std::size_t length = _collected + part.size();
    // With a buffer of 10240 bytes and parts of 4096, two parts fill 8192. The third makes 12288,
    // so the buffer grows to that and keeps the 8192 bytes already collected.
    if (length > _bytes.size()) {
        Bytes grown(length);
        std::copy_n(_bytes.begin(), _collected, grown.begin());
        _bytes = std::move(grown);
        _size = length;
    }
    std::ranges::copy(part, _bytes.begin() + static_cast<std::ptrdiff_t>(_collected));
    _collected = length;
    if (!last) {
        return std::nullopt;
    }
    // The next message overwrites this one from the start, which is why the caller gets a copy.
    _collected = 0;
    return Bytes(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

void EngineWebSocketWrapper::Connect(const std::string& url) {
    // The earlier socket has to go before the state that its handlers use is reset.
    Disconnect();
    // Disconnect has stopped the old source for good. Without a new one, each event of this
    // connection bound for the main thread would be dropped.
    _cancellation = {};
    _messageBuffer.Clear();
    Engine::WebSocket::Handlers handlers;
    handlers.opened = [this] {
        // Set before the event, so that a handler may send at once.
        _open = true;
        Raise(OnConnectionOpened);
    };
    // The event holds its own handler and bytes, so it can wait for the main thread after this
    // call has returned.
    handlers.message = [this](Bytes bytes) { Raise(std::bind_front(ProcessMessage, std::move(bytes))); };
    handlers.part = [this](std::span<const std::uint8_t> part, bool last) {
        if (std::optional<Bytes> message = _messageBuffer.Add(part, last)) {
            Raise(std::bind_front(ProcessMessage, std::move(*message)));
        }
    };
    handlers.closed = [this](const Closure& closure) {
        _open = false;
        _traits.traceClosure(_logger, closure);
        Raise(OnConnectionClosed);
    };
    _webSocket.emplace(Engine::WebSocket::Options{.url = url,
                                                  .connectTimeout = CONNECTION_TIMEOUT,
                                                  .autoPing = _traits.autoPing,
                                                  .partBytes = _traits.receiveBufferSize,
                                                  .pause = _traits.pause},
                       std::move(handlers));
}

void EngineWebSocketWrapper::Disconnect() {
    _webSocket.reset();
    // An event may already have been posted when the socket goes. This keeps it from running
    // later.
    _cancellation.request_stop();
    _open = false;
}

void EngineWebSocketWrapper::SendRequest(Bytes bytes) {
    // _open turns true in a handler of the socket and false in Disconnect, so _webSocket holds a
    // value here.
    if (_open) {
        _webSocket->Send(std::move(bytes));
    }
}

void EngineWebSocketWrapper::SendRequest(std::span<const std::uint8_t> data) {
    SendRequest(Bytes(data.begin(), data.end()));
}

void EngineWebSocketWrapper::Ping(std::function<void(bool pong)> callback) {
    if (_open && !_traits.autoPing) {
        _webSocket->Ping(std::move(callback));
    } else {
        // Runs within the call, on the caller's thread, both when the socket is not open and when
        // it pings by itself.
        callback(false);
    }
}

void EngineWebSocketWrapper::Raise(std::function<void()> event) const {
    if (!_traits.eventsOnMainThread) {
        return event();
    }
    // The token belongs to the connection that raised the event. After a reconnection it still
    // reports the old stop, so a late event cannot pass for one of the new socket. It is tested
    // when the event's turn comes, not when it is posted.
    Engine::MainThread::Post([event = std::move(event), cancelled = _cancellation.get_token()] {
        if (!cancelled.stop_requested()) {
            event();
        }
    });
}

} // namespace Corvane::Quorin
