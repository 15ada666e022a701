/*
 * Compresses messages to raw DEFLATE with zlib and undoes it through Inflate, both without header
 * or checksum. Compress returns a vector of its own, but Decompress returns a view of the member
 * buffer, which the next call overwrites.
 */
#include "backend/client/transport/QuorinMessageCompressor.h"

#include "backend/client/transport/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace Corvane::Quorin {
namespace {

/// A negative window size is how zlib is told to leave out its header and checksum.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

} // namespace

std::vector<std::uint8_t> QuorinMessageCompressor::Compress(std::span<const std::uint8_t> data) {
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw CompressionError("Cannot start compressing");
    }
    const StreamGuard guard(&stream, deflateEnd);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room for
    // everything, and any result but Z_STREAM_END is a failure.
    std::vector<std::uint8_t> compressed(deflateBound(&stream, data.size()));
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw CompressionError("Cannot compress the message");
    }
    // Cuts the worst-case size down to what was written.
    compressed.resize(stream.total_out);
    return compressed;
}

std::span<const std::uint8_t> QuorinMessageCompressor::Decompress(std::span<const std::uint8_t> compressed) {
    return Inflate(compressed, DeflateFraming::Raw, _decompressionBuffer);
}

} // namespace Corvane::Quorin
