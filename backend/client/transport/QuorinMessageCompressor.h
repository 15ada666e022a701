#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Corvane::Quorin {

class CompressionError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Turns an encoded message into raw DEFLATE and back.
class QuorinMessageCompressor {
public:
    /// Uses the fastest level. It keeps no state, so it may run on any thread.
    static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);

    /// The result lies in a reused buffer and is valid until the next call. Throws CompressionError when the stream is
    /// invalid or cut short, or inflates to more than MaxInflatedBytes.
    std::span<const std::uint8_t> Decompress(std::span<const std::uint8_t> compressed);

private:
    std::vector<std::uint8_t> _decompressionBuffer;
};

} // namespace Corvane::Quorin
