#include "server/backend/Session.h"

#include <nlohmann/json.hpp>

namespace LocalServer {

void BinarySession::Send(const Json& envelope) {
    constexpr std::size_t CompressFromBytes = 13312;
    Bytes payload = EncodeMessagePack(envelope);
    const bool compressed = acceptsCompression && payload.size() >= CompressFromBytes;
    _traffic.compressedReplies += compressed;
    SendPayload(compressed ? Deflate(payload) : std::move(payload), compressed);
}

Json BinarySession::Decode(ByteView payload, bool compressed) {
    _traffic.compressedRequests += compressed;
    return compressed ? DecodeMessagePack(Inflate(payload)) : DecodeMessagePack(payload);
}

} // namespace LocalServer
