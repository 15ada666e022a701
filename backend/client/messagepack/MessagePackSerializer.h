#pragma once

#include "backend/client/message/QuorinObject.h"

#include <span>

namespace Corvane::MessagePack {

/// Encodes messages into one buffer that grows and is reused, so it serves one thread at a time.
class MessagePackSerializer {
public:
    explicit MessagePackSerializer(std::size_t initialBufferSize) : _buffer(initialBufferSize) {}

    /// Encodes from the position on. The result starts at the buffer's first byte, so the caller can fill the bytes
    /// before the position with a prefix of its own. It is valid until the next call that writes.
    std::span<std::uint8_t> Serialize(std::size_t position, const Quorin::QuorinObject& data);
    std::span<std::uint8_t> Serialize(const Quorin::QuorinObject& data) { return Serialize(0, data); }

    /// Puts bytes from outside the buffer at the position, growing it as needed; the result is as that of Serialize.
    std::span<std::uint8_t> CopyBytes(std::size_t position, std::span<const std::uint8_t> bytes);

    std::span<std::uint8_t> GetBuffer() { return _buffer; }
    std::span<std::uint8_t> GetBufferSegment(std::size_t length) { return GetBuffer().first(length); }

private:
    Quorin::Bytes _buffer;
};

} // namespace Corvane::MessagePack
