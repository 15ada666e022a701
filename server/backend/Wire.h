#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <span>
#include <vector>

namespace LocalServer {

using Engine::Json;
using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The server's own reading of the wire. None of it is shared with the client, so that a mistake there cannot cancel
// itself out. Malformed input throws.

Bytes EncodeMessagePack(const Json& value);
Json DecodeMessagePack(ByteView bytes);

/// Raw DEFLATE, without header or checksum.
Bytes Deflate(ByteView bytes);
Bytes Inflate(ByteView bytes);

/// The items of a batch, each of which follows its length of three bytes.
std::vector<ByteView> SplitBatch(ByteView batch);

} // namespace LocalServer
