/*
 * Runs a transport's work on its strand, ties that work to the transport's lifetime, and parses
 * received payloads into envelopes.
 */
#include "backend/client/transport/StrandTransport.h"

#include "backend/client/messagepack/MessagePackDeserializer.h"

#include <utility>

namespace Corvane::Quorin {

void StrandTransport::Post(std::function<void()> work) {
    _strand.Post([self = shared_from_this(), work = std::move(work)] { work(); });
}

void StrandTransport::PostAfter(Engine::Seconds delay, std::stop_token stop, std::function<void()> work) {
    // A weak pointer, so that a long delay does not prolong the transport's life.
    auto whileAlive = [weak = weak_from_this(), work = std::move(work)] {
        if (const auto self = weak.lock()) {
            work();
        }
    };
    _strand.PostAfter(delay, std::move(whileAlive), std::move(stop));
}

bool StrandTransport::ShouldCompress(std::size_t size) const {
    // Compares by value whatever the signedness of the setting. A size equal to the minimum is
    // already compressed.
    return _config->CompressionEnabled && std::cmp_greater_equal(size, _config->MinMessageBytesToCompress);
}

std::optional<QuorinObject> StrandTransport::Decode(std::span<const std::uint8_t> payload, bool compressed) {
    try {
        // The inflated bytes lie in the compressor's reused buffer, so they are parsed before
        // anything else is decompressed.
        const auto encoding = compressed ? _messageCompressor.Decompress(payload) : payload;
        QuorinValue value = MessagePack::MessagePackDeserializer::Parse(encoding);
        if (QuorinObject* message = value.As<QuorinObject>()) {
            return std::move(*message);
        }
    } catch (const std::exception& error) {
        _logger.Warning("Dropped an unreadable message of {} bytes: {}", payload.size(), error.what());
    }
    return std::nullopt;
}

} // namespace Corvane::Quorin
