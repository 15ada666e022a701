#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

namespace Corvane::MessagePack {

/// The type bytes of the published format. The low bits of a fix type hold its count or value.
enum TypeByte : std::uint8_t {
    FixMap = 0x80,
    FixArray = 0x90,
    FixStr = 0xa0,
    Nil = 0xc0,
    NeverUsed = 0xc1,
    False = 0xc2,
    True = 0xc3,
    Bin8 = 0xc4,
    Bin16 = 0xc5,
    Bin32 = 0xc6,
    Float32 = 0xca,
    Float64 = 0xcb,
    UInt8 = 0xcc,
    UInt16 = 0xcd,
    UInt32 = 0xce,
    UInt64 = 0xcf,
    Int8 = 0xd0,
    Int16 = 0xd1,
    Int32 = 0xd2,
    Int64 = 0xd3,
    Str8 = 0xd9,
    Str16 = 0xda,
    Str32 = 0xdb,
    Array16 = 0xdc,
    Array32 = 0xdd,
    Map16 = 0xde,
    Map32 = 0xdf,
    NegativeFixInt = 0xe0,
};

/// Converts between this machine's byte order and the format's, which puts the most significant byte first.
template <std::unsigned_integral T>
constexpr T BigEndian(T bits) {
    if constexpr (std::endian::native == std::endian::big || sizeof(T) == 1) {
        return bits;
    } else {
        return static_cast<T>(__builtin_bswap64(bits) >> (64 - 8 * sizeof(T)));
    }
}

} // namespace Corvane::MessagePack
