#pragma once

#include "engine/net/Ring.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

struct KcpSettings {
    std::uint32_t conversation = 0; ///< Both ends must name the same one.
    std::size_t mtu = 1400;         ///< Bytes in the largest datagram.
    std::uint16_t sendWindow = 128; ///< Segments.
    std::uint16_t receiveWindow = 128;
    std::uint32_t intervalMs = 10; ///< The least time between two flushes by Update.
    std::uint32_t fastResend = 2;  ///< A segment goes again once this many acknowledgements have passed it over.
    std::uint32_t deadLink = 20;   ///< Transmissions of one segment after which the link counts as dead.
};

/// Why the engine refused a message or a datagram.
enum class KcpError { None = 0, WrongConversation = -1, Truncated = -2, UnknownCommand = -3, MessageTooLarge = -4 };

/// One end of a KCP conversation: reliable, ordered messages over datagrams that may be lost, repeated or reordered.
/// It runs the protocol's no-delay mode without a congestion window. It has no socket, clock or lock of its own, and
/// allocates nothing once its queues have grown to the traffic.
class Kcp {
public:
    using Output = std::function<void(std::span<const std::uint8_t> datagram)>;

    static constexpr std::size_t HeaderSize = 24;

    /// How many segments wait in each place.
    struct Load {
        std::size_t receiveQueue;  ///< In order, not yet taken by Receive.
        std::size_t sendQueue;     ///< Not yet sent.
        std::size_t receiveBuffer; ///< Ahead of a missing one.
        std::size_t sendBuffer;    ///< Sent, not yet acknowledged.

        std::size_t Total() const { return receiveQueue + sendQueue + receiveBuffer + sendBuffer; }
    };

    /// `output` puts a datagram on the wire. It must not call back into the engine.
    Kcp(const KcpSettings& settings, Output output);

    /// Queues a message, in fragments if it exceeds a datagram.
    KcpError Send(std::span<const std::uint8_t> message);
    /// Takes in a datagram of the other end. The segments before a malformed one count.
    KcpError Input(std::span<const std::uint8_t> datagram);

    /// The size of the next message, once all its fragments are here.
    std::optional<std::size_t> PeekSize() const;
    /// Replaces `message` with the next one; false when none is complete.
    bool Receive(std::vector<std::uint8_t>& message);

    /// Sets the clock, which may wrap, and flushes if the interval has passed.
    void Update(std::uint32_t nowMs);
    /// Sends acknowledgements, new segments and retransmissions that are due.
    void Flush();

    bool IsDeadLink() const { return _deadLink; }
    Load GetLoad() const;
    /// Forgets the segments that were never sent.
    void ClearSendQueue() { _outgoing.Truncate(_inFlight); }

private:
    enum class Command : std::uint8_t { Push = 81, Ack = 82, AskWindow = 83, TellWindow = 84 };

    struct Outgoing {
        std::vector<std::uint8_t> data;
        std::uint8_t fragmentsLeft = 0;
        bool acknowledged = false;
        std::uint32_t transmissions = 0;
        std::uint32_t passedOver = 0;
        std::uint32_t timeoutMs = 0;
        std::uint32_t resendAt = 0;
    };
    struct Incoming {
        std::vector<std::uint8_t> data;
        std::uint8_t fragmentsLeft = 0;
        bool present = false;
    };
    struct Ack {
        std::uint32_t sequence;
        std::uint32_t timestamp;
    };

    std::size_t SegmentCapacity() const { return _settings.mtu - HeaderSize; }

    void AcknowledgeBefore(std::uint32_t sequence);
    bool Acknowledge(Ack ack);
    void MeasureRoundTrip(std::int32_t sampleMs);
    void Store(Ack ack, std::uint8_t fragmentsLeft, std::span<const std::uint8_t> data);
    void AdvanceReceiveQueue();

    void ProbeClosedWindow();
    bool ScheduleIfDue(Outgoing& segment) const;
    void Write(Command command, Ack stamp = {}, std::uint8_t fragmentsLeft = 0,
               std::span<const std::uint8_t> data = {});
    void EmitDatagram();

    KcpSettings _settings;
    Output _output;
    std::vector<std::uint8_t> _datagram;

    std::uint32_t _now = 0;
    std::optional<std::uint32_t> _lastFlush;

    Ring<Outgoing> _outgoing;         ///< Those in flight, then those never sent.
    std::uint32_t _firstOutgoing = 0; ///< The sequence number of _outgoing[0].
    std::size_t _inFlight = 0;
    std::size_t _remoteWindow;
    bool _deadLink = false;

    Ring<Incoming> _incoming; ///< Those in order, then those that came early, with gaps.
    std::size_t _inOrder = 0;
    std::size_t _early = 0;
    std::uint32_t _nextIncoming = 0; ///< The sequence number of _incoming[_inOrder].
    std::vector<Ack> _pendingAcks;

    std::int32_t _smoothedRoundTripMs = 0;
    std::int32_t _roundTripVariationMs = 0;
    std::uint32_t _timeoutMs;

    bool _tellWindow = false;
    std::uint32_t _probeWaitMs = 0; ///< Zero while the other end has room.
    std::uint32_t _probeAt = 0;
};

} // namespace Engine
