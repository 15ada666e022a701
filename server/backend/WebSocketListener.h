#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace LocalServer {

class Backend;

/// Serves the backend over WebSocket with TLS on a loopback port, under any path, on a thread of its own.
class WebSocketListener {
public:
    /// Listens on `preferredPort`, or on a free one when that is taken.
    WebSocketListener(Backend& backend, std::uint16_t preferredPort, const std::filesystem::path& certificateFile,
                      const std::filesystem::path& keyFile);
    ~WebSocketListener();

    std::uint16_t Port() const;

private:
    class Acceptor;
    std::unique_ptr<Acceptor> _acceptor;
};

} // namespace LocalServer
