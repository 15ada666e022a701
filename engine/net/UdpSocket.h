#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// An IPv4 or IPv6 address with a port, in the system's own form.
struct UdpEndpoint {
    alignas(std::uint32_t) std::array<std::uint8_t, 28> address{};
    std::uint32_t size = 0;

    auto operator<=>(const UdpEndpoint&) const = default;
};

/// Looks a host up on the thread pool and calls back there, with its addresses in the resolver's order, or with
/// nothing when the lookup failed or there is no network.
void ResolveUdpHost(std::string host, std::uint16_t port,
                    std::function<void(std::optional<std::vector<UdpEndpoint>>)> done);

/// A datagram socket that never blocks, except in Poll.
class UdpSocket {
public:
    /// A socket that talks to this peer only; nothing when the system has no route to it.
    static std::optional<UdpSocket> Connect(const UdpEndpoint& peer);
    /// A socket that listens on 127.0.0.1, on any free port for 0; nothing when the port is taken.
    static std::optional<UdpSocket> Listen(std::uint16_t port);

    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    ~UdpSocket();

    /// The port of a listening socket.
    std::uint16_t Port() const;

    /// Whether a datagram is there to read, waiting this long at most.
    bool Poll(std::chrono::milliseconds wait) const;
    /// Takes one datagram and gives its full size, which exceeds the buffer's when it was cut short. Nothing when
    /// none waits or the socket failed.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer, UdpEndpoint* sender = nullptr);
    /// False when the socket failed, as it does once the peer's port is known to be closed. A datagram for which the
    /// system has no room is lost like any other.
    bool Send(std::span<const std::uint8_t> datagram, const UdpEndpoint* receiver = nullptr);

private:
    explicit UdpSocket(int family);

    int _descriptor;
};

} // namespace Engine
