#include "backend/client/kcp/UdpSocketWrapper.h"

#include "backend/client/locator/QuorinServices.h"

#include <utility>

namespace Corvane::Quorin {

UdpSocketWrapper::UdpSocketWrapper(Engine::Strand strand)
    : _strand(std::move(strand)), _logger(QuorinServices::LogService().GetLogger("UdpSocketWrapper")) {}

std::optional<Engine::UdpSocket> UdpSocketWrapper::ConnectSocket(std::span<const Engine::UdpEndpoint> addresses) {
    for (const Engine::UdpEndpoint& address : addresses) {
        if (auto socket = Engine::UdpSocket::Connect(address)) {
            return socket;
        }
    }
    return std::nullopt;
}

void UdpSocketWrapper::Connect(const std::string& host, std::uint16_t port) {
    _logger.Trace("connect to {}:{}", host, port);
    _lookup = std::make_shared<bool>();
    Engine::ResolveUdpHost(host, port, [this, strand = _strand, lookup = std::weak_ptr(_lookup), host](auto addresses) {
        strand.Post([this, lookup, host, addresses] {
            if (!lookup.expired()) {
                OnResolved(host, addresses);
            }
        });
    });
}

void UdpSocketWrapper::OnResolved(const std::string& host,
                                  const std::optional<std::vector<Engine::UdpEndpoint>>& addresses) {
    if (addresses) {
        _socket = ConnectSocket(*addresses);
    } else {
        _logger.Trace("Failed to resolve host: {}", host);
    }
    _socket ? OnConnected() : OnDisconnected();
}

void UdpSocketWrapper::Send(std::span<const std::uint8_t> datagram) {
    if (_socket && !_socket->Send(datagram)) {
        Dispose();
        OnDisconnected();
    }
}

bool UdpSocketWrapper::Poll() {
    return _socket && _socket->Poll({});
}

std::size_t UdpSocketWrapper::Receive(std::span<std::uint8_t> buffer) {
    return _socket ? _socket->Receive(buffer).value_or(0) : 0;
}

void UdpSocketWrapper::Dispose() {
    _lookup.reset();
    _socket.reset();
}

} // namespace Corvane::Quorin
