/*
 * Decompresses raw DEFLATE or gzip data with zlib into a buffer that the caller keeps between
 * calls. The loop enlarges the buffer when it is full and stops at the end of the stream. The
 * returned span points into that buffer, so it lasts only until the buffer changes.
 */
#include "backend/client/transport/Inflate.h"

#include "backend/client/message/Limits.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace Corvane::Quorin {
namespace {

constexpr std::size_t FirstBufferSize = 1024;
constexpr std::uint8_t FirstGzipByte = 0x1f;

/// zlib learns the framing from the window size.
int WindowBits(DeflateFraming framing) {
    return framing == DeflateFraming::Raw ? -MAX_WBITS : MAX_WBITS + 16;
}

} // namespace

std::span<const std::uint8_t> Inflate(std::span<const std::uint8_t> compressed, DeflateFraming framing,
                                      std::vector<std::uint8_t>& buffer) {
    z_stream stream{.next_in = compressed.data(), .avail_in = static_cast<uInt>(compressed.size())};
    if (inflateInit2(&stream, WindowBits(framing)) != Z_OK) {
        throw CompressionError("Cannot start decompressing");
    }
    // Frees zlib's state on the throws below too.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    std::size_t size = 0;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        // An empty buffer starts at 1024 bytes and then doubles up to the cap; one kept from an
        // earlier call is filled from its start before it grows.
        if (size == buffer.size()) {
            // One byte past the limit tells data that is too large from data that just fits.
            buffer.resize(std::clamp(2 * size, FirstBufferSize, MaxInflatedBytes + 1));
        }
        stream.next_out = buffer.data() + size;
        stream.avail_out = static_cast<uInt>(buffer.size() - size);
        status = inflate(&stream, Z_NO_FLUSH);
        // When the input ends too early, inflate can make no progress and returns Z_BUF_ERROR,
        // which is caught here.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw CompressionError("The data is not a complete DEFLATE stream");
        }
        size = buffer.size() - stream.avail_out;
        if (size > MaxInflatedBytes) {
            throw CompressionError("The data inflates past the size limit");
        }
        // A gzip file may be a run of members.
        if (status == Z_STREAM_END && framing == DeflateFraming::Gzip && stream.avail_in > 0 &&
            *stream.next_in == FirstGzipByte) {
            // The reset keeps the input position, and its Z_OK keeps the loop going, so the next
            // member's output follows on.
            status = inflateReset(&stream);
        }
    }
    return {buffer.data(), size};
}

} // namespace Corvane::Quorin
