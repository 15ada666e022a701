#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// The little-endian length fields of the frames. The caller reserves the room.
namespace Corvane::Quorin::BytesUtil {

/// Writes the low 24 bits.
inline void WriteInt3(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value) {
    buffer[offset] = static_cast<std::uint8_t>(value);
    buffer[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    buffer[offset + 2] = static_cast<std::uint8_t>(value >> 16);
}

inline void WriteInt(std::span<std::uint8_t> buffer, std::size_t offset, std::int32_t value) {
    WriteInt3(buffer, offset, value);
    buffer[offset + 3] = static_cast<std::uint8_t>(value >> 24);
}

inline std::int32_t ReadInt(std::span<const std::uint8_t> buffer, std::size_t offset) {
    return buffer[offset] | buffer[offset + 1] << 8 | buffer[offset + 2] << 16 | buffer[offset + 3] << 24;
}

} // namespace Corvane::Quorin::BytesUtil
