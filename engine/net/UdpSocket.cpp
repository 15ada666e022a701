/*
 * Resolves host names to UDP addresses on the thread pool, and wraps one non-blocking datagram
 * socket whose descriptor the object owns. Connect and Listen are the ways to get a socket: each
 * makes a descriptor, then ties it to a peer or to a local port, and gives nothing if that step
 * fails. Addresses travel as raw system bytes, so what Resolve stores or Receive reports can go
 * straight back into Connect or Send.
 */
#include "engine/net/UdpSocket.h"

#include "engine/core/Device.h"
#include "engine/core/ThreadPool.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

namespace Engine {
namespace {

// Resolve and Receive let the system's address bytes into this array, so it must hold the larger
// of the two families.
static_assert(sizeof(UdpEndpoint::address) >= sizeof(sockaddr_in6));

/// Room for the burst of a large message between two reads. The system may grant less.
constexpr int ReceiveBufferBytes = 1 << 20;

const sockaddr* AddressOf(const UdpEndpoint& endpoint) {
    return reinterpret_cast<const sockaddr*>(endpoint.address.data());
}

std::optional<std::vector<UdpEndpoint>> Resolve(const std::string& host, std::uint16_t port) {
    // The socket type keeps each address from being listed once per protocol. The family stays
    // unspecified, so IPv4 and IPv6 both come back.
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first) != 0) {
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(first, freeaddrinfo);
    std::vector<UdpEndpoint> endpoints;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET || entry->ai_family == AF_INET6) {
            UdpEndpoint& endpoint = endpoints.emplace_back();
            endpoint.size = entry->ai_addrlen;
            std::memcpy(endpoint.address.data(), entry->ai_addr, endpoint.size);
        }
    }
    return endpoints;
}

} // namespace

void ResolveUdpHost(std::string host, std::uint16_t port,
                    std::function<void(std::optional<std::vector<UdpEndpoint>>)> done) {
    // Read on the calling thread, so the pool job carries only the answer.
    const bool online = Device::GetReachability() != Reachability::NotReachable;
    ThreadPool::Post([online, host = std::move(host), port, done = std::move(done)] {
        done(online ? Resolve(host, port) : std::nullopt);
    });
}

// If the system refuses a descriptor, it is -1 here, and the connect or bind that follows fails on
// it.
UdpSocket::UdpSocket(int family) : _descriptor(socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP)) {
    setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &ReceiveBufferBytes, sizeof ReceiveBufferBytes);
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

// The old descriptor moves into `other` and is closed when that is destroyed.
UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

UdpSocket::~UdpSocket() {
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

std::optional<UdpSocket> UdpSocket::Connect(const UdpEndpoint& peer) {
    UdpSocket socket(AddressOf(peer)->sa_family);
    // For UDP this sends nothing. It fixes the peer, so Send needs no receiver and a refusal by
    // the peer's host can be reported.
    if (connect(socket._descriptor, AddressOf(peer), peer.size) != 0) {
        return std::nullopt;
    }
    return socket;
}

std::optional<UdpSocket> UdpSocket::Listen(std::uint16_t port) {
    UdpSocket socket(AF_INET);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket._descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return std::nullopt;
    }
    return socket;
}

std::uint16_t UdpSocket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

bool UdpSocket::Poll(std::chrono::milliseconds wait) const {
    pollfd request{.fd = _descriptor, .events = POLLIN};
    // A negative wait would block without limit; an interrupted wait counts as no datagram.
    return poll(&request, 1, static_cast<int>(wait.count())) > 0 && (request.revents & POLLIN) != 0;
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer, UdpEndpoint* sender) {
    UdpEndpoint from{.size = sizeof from.address};
    // With MSG_TRUNC a 1500-byte datagram read into 1200 bytes returns 1500, though only 1200 were
    // stored, so callers must compare before using the size as a length.
    const ssize_t size = recvfrom(_descriptor, buffer.data(), buffer.size(), MSG_TRUNC,
                                  reinterpret_cast<sockaddr*>(from.address.data()), &from.size);
    if (size < 0) {
        return std::nullopt;
    }
    if (sender) {
        *sender = from;
    }
    return size;
}

bool UdpSocket::Send(std::span<const std::uint8_t> datagram, const UdpEndpoint* receiver) {
    const ssize_t size = sendto(_descriptor, datagram.data(), datagram.size(), 0,
                                receiver ? AddressOf(*receiver) : nullptr, receiver ? receiver->size : 0);
    // These errors are temporary and leave the socket usable, so the datagram merely counts as
    // lost.
    return size >= 0 || errno == EAGAIN || errno == ENOBUFS || errno == EINTR;
}

} // namespace Engine
