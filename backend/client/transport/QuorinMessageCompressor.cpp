#include "backend/client/transport/QuorinMessageCompressor.h"

#include "backend/client/message/Limits.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace Corvane::Quorin {
namespace {

/// A negative window size is how zlib is told to leave out its header and checksum.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t FirstBufferSize = 1024;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

} // namespace

std::vector<std::uint8_t> QuorinMessageCompressor::Compress(std::span<const std::uint8_t> data) {
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw CompressionError("Cannot start compressing");
    }
    const StreamGuard guard(&stream, deflateEnd);
    std::vector<std::uint8_t> compressed(deflateBound(&stream, data.size()));
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw CompressionError("Cannot compress the message");
    }
    compressed.resize(stream.total_out);
    return compressed;
}

std::span<const std::uint8_t> QuorinMessageCompressor::Decompress(std::span<const std::uint8_t> compressed) {
    z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit2(&stream, RawWindowBits) != Z_OK) {
        throw CompressionError("Cannot start decompressing");
    }
    const StreamGuard guard(&stream, inflateEnd);
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.total_out == _decompressionBuffer.size()) {
            // One byte past the limit tells a message that is too large from one that just fits.
            _decompressionBuffer.resize(std::clamp(2 * stream.total_out, FirstBufferSize, MaxInflatedBytes + 1));
        }
        stream.next_out = _decompressionBuffer.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(_decompressionBuffer.size() - stream.total_out);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            throw CompressionError("The message is not a complete DEFLATE stream");
        }
        if (stream.total_out > MaxInflatedBytes) {
            throw CompressionError("The message inflates past the size limit");
        }
    }
    return {_decompressionBuffer.data(), stream.total_out};
}

} // namespace Corvane::Quorin
