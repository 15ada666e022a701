#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// One WebSocket connection over TLS that carries whole binary messages. It starts connecting when it is made and
/// closes when it is destroyed. The server's certificate must name the host and lead to an authority of the
/// system, or to the one that the setting "net.trustedCa" names.
class WebSocket {
public:
    struct Options {
        std::string url; ///< wss://host[:port][/path]
        std::chrono::milliseconds connectTimeout{5000};
        std::chrono::milliseconds pongTimeout{5000};
        bool autoPing = false; ///< Ping an idle connection, and give it up when it stays silent.
        /// When set, messages are read in parts of at most this many bytes, each handed to `part` as it comes in place
        /// of `message`.
        std::size_t partBytes = 0;
        /// A rest after each message read and each message written, before the next one; the parts of one message
        /// follow each other without it.
        std::chrono::milliseconds pause{0};
    };

    struct Closure {
        enum class Cause { ConnectFailed, ConnectTimedOut, ClosedByPeer, SocketError };

        Cause cause;
        int status; ///< The peer's status code, or 1006 when it sent none.
        std::string reason;
    };

    /// They run on the network thread, one at a time, and never once the destructor has returned. They should only
    /// hand the news on, and must not destroy the socket.
    struct Handlers {
        std::function<void()> opened;
        std::function<void(std::vector<std::uint8_t>)> message;
        std::function<void(std::span<const std::uint8_t> part, bool last)> part;
        std::function<void(Closure)> closed; ///< At most once, and last.
    };

    /// Throws std::invalid_argument for a URL of another form.
    WebSocket(Options options, Handlers handlers);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    /// Messages leave in order. One given while the socket is not open is dropped.
    void Send(std::vector<std::uint8_t> message);
    /// `done` learns, like a handler, whether a pong came in time.
    void Ping(std::function<void(bool pong)> done);

    /// How many times the reader has rested, as Options::pause asks: once after each whole message, never between
    /// parts.
    std::size_t ReaderRests() const;

private:
    class Connection;
    std::shared_ptr<Connection> _connection;
};

} // namespace Engine
