#pragma once

#include "backend/client/transport/Transport.h"
#include "engine/core/Strand.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>

namespace Corvane::Quorin {

/// A transport that speaks MessagePack and does all its work on one strand of the thread pool. So messages leave in
/// the order of submission and are delivered one at a time in the order of arrival, and its state needs no lock.
class StrandTransport : public Transport {
protected:
    using Transport::Transport;

    /// The work keeps the transport alive until it has run, whoever disposes of it meanwhile.
    void Post(std::function<void()> work);
    /// The work is dropped when by then the stop is requested or the transport is gone.
    void PostAfter(Engine::Seconds delay, std::stop_token stop, std::function<void()> work);
    /// A callback for any thread, which posts a call of `handler` for as long as the transport lives.
    template <class... Args>
    std::function<void(Args...)> OnStrand(std::type_identity_t<std::function<void(Args...)>> handler) {
        return [strand = _strand, weak = weak_from_this(), handler = std::move(handler)](Args... args) {
            strand.Post([weak, handler, ... args = std::move(args)] {
                if (const auto self = weak.lock()) {
                    handler(args...);
                }
            });
        };
    }

    /// Whether an encoding of this size is to be sent compressed.
    bool ShouldCompress(std::size_t size) const;
    /// The envelope in a received payload; nothing when it holds none.
    std::optional<QuorinObject> Decode(std::span<const std::uint8_t> payload, bool compressed);

    Engine::Strand _strand;
};

} // namespace Corvane::Quorin
