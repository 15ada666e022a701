#pragma once

#include "backend/client/transport/QuorinMessageCompressor.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Corvane::Quorin {

enum class DeflateFraming { Raw, Gzip };

/// Inflates into the buffer, which grows as needed, and gives the part of it that was filled. Throws CompressionError
/// when the stream is invalid or cut short, or inflates to more than MaxInflatedBytes.
std::span<const std::uint8_t> Inflate(std::span<const std::uint8_t> compressed, DeflateFraming framing,
                                      std::vector<std::uint8_t>& buffer);

} // namespace Corvane::Quorin
