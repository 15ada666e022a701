#pragma once

#include "engine/net/UdpSocket.h"

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <thread>

namespace LocalServer {

class Backend;
class KcpSession;

/// Serves the backend over KCP on a loopback UDP port, on a thread of its own.
class KcpListener {
public:
    /// Listens on the port, any free one for 0. Throws when it is taken.
    KcpListener(Backend& backend, std::uint16_t port);

    std::uint16_t Port() const { return _socket.Port(); }

private:
    void Run(const std::stop_token& stop);
    void ReceiveOne(std::uint32_t nowMs);
    bool LosesDatagram();

    Backend& _backend;
    Engine::UdpSocket _socket;
    std::map<Engine::UdpEndpoint, std::shared_ptr<KcpSession>> _sessions;
    std::minstd_rand _random;
    std::jthread _thread;
};

} // namespace LocalServer
