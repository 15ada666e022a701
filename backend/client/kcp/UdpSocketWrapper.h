#pragma once

#include "backend/client/kcp/IDatagramSocket.h"
#include "backend/client/locator/ILogService.h"
#include "engine/core/Strand.h"
#include "engine/net/UdpSocket.h"

#include <memory>
#include <optional>
#include <span>

namespace Corvane::Quorin {

/// A UDP socket to the first address of a host that can be reached. It is used, and raises its events, on one strand.
class UdpSocketWrapper final : public IDatagramSocket {
public:
    explicit UdpSocketWrapper(Engine::Strand strand);

    static std::optional<Engine::UdpSocket> ConnectSocket(std::span<const Engine::UdpEndpoint> addresses);

    void Connect(const std::string& host, std::uint16_t port) override;
    bool Connected() const override { return _socket.has_value(); }
    void Send(std::span<const std::uint8_t> datagram) override;
    bool Poll() override;
    std::size_t Receive(std::span<std::uint8_t> buffer) override;
    void Dispose() override;

private:
    void OnResolved(const std::string& host, const std::optional<std::vector<Engine::UdpEndpoint>>& addresses);

    Engine::Strand _strand;
    Logger _logger;
    std::optional<Engine::UdpSocket> _socket;
    std::shared_ptr<void> _lookup; ///< The result of a lookup counts only while this exists.
};

} // namespace Corvane::Quorin
