#pragma once

#include <cstddef>
#include <cstdint>

// A datagram is a KcpChannel and KCP segments; a KCP message is a KcpHeader and its content; a frame is a KcpOpCode,
// a little-endian length and an encoded envelope. docs/wire-protocol.md has the whole picture.
namespace Corvane::Quorin {

enum class KcpChannel : std::uint8_t { Reliable = 1, Unreliable = 2 };

enum class KcpHeader : std::uint8_t { None, Handshake, Ping, Data, Disconnect, Chunk, CompressedChunk, Batch };

enum class KcpOpCode : std::uint8_t {
    None,
    AuthenticationRequest,
    AuthenticationResponse,
    Authenticated,
    QuorinRequest,
    QuorinResponse,
    QuorinRequestCompressed,
    QuorinResponseCompressed,
    Heartbeat = 200,
};

inline constexpr std::size_t KcpOpCodeSize = 1;
/// The opcode and the length. A request's length counts its own four bytes, a response's does not.
inline constexpr std::size_t KcpFramePrefixSize = KcpOpCodeSize + 4;

} // namespace Corvane::Quorin
