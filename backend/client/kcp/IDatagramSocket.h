#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Corvane::Quorin {

/// The line to one peer that a KcpConnection runs on.
class IDatagramSocket {
public:
    virtual ~IDatagramSocket() = default;

    /// Returns at once; OnConnected or OnDisconnected follows unless Dispose comes first.
    virtual void Connect(const std::string& host, std::uint16_t port) = 0;
    virtual bool Connected() const = 0;
    /// A failure closes the socket and raises OnDisconnected.
    virtual void Send(std::span<const std::uint8_t> datagram) = 0;
    /// Whether a datagram waits.
    virtual bool Poll() = 0;
    /// Takes a datagram and gives its size, which exceeds the buffer's when it was cut short; 0 when there is none.
    virtual std::size_t Receive(std::span<std::uint8_t> buffer) = 0;
    virtual void Dispose() = 0;

    std::function<void()> OnConnected;
    std::function<void()> OnDisconnected;
};

} // namespace Corvane::Quorin
