#pragma once

#include <cstdint>
#include <memory>

namespace LocalServer {

class Backend;
struct Certificates;

/// Serves the backend over WebSocket with TLS on a loopback port, under any path, on a thread of its own.
class WebSocketListener {
public:
    /// Listens on the port, any free one for 0. Throws when it is taken.
    WebSocketListener(Backend& backend, std::uint16_t port, const Certificates& certificates);
    ~WebSocketListener();

    std::uint16_t Port() const;

private:
    class Acceptor;
    std::unique_ptr<Acceptor> _acceptor;
};

} // namespace LocalServer
