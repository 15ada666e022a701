/*
 * Cuts messages into numbered segments, sends them again until they are acknowledged, and puts
 * received ones back in order. Send only queues and Input only records what came; datagrams go out
 * in Flush, which Update calls at the set interval. A count divides each of the two rings:
 * _inFlight parts sent segments from waiting ones, _inOrder deliverable segments from early ones.
 * Acknowledgements read by Input shrink the first ring and set the timeout by which Flush resends.
 * Nothing here locks, so calls on one object must not overlap.
 */
#include "engine/net/Kcp.h"

#include "engine/net/LittleEndian.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Engine {
namespace {

/// The receive window that every end has at least. A message must fit into it whole.
constexpr std::uint16_t LeastReceiveWindow = 128;
// Holds until the first round trip has been measured.
constexpr std::int32_t FirstTimeoutMs = 200;
constexpr std::int32_t MinTimeoutMs = 30;
constexpr std::int32_t MaxTimeoutMs = 60'000;
constexpr std::uint32_t FirstProbeWaitMs = 7'000;
constexpr std::uint32_t MaxProbeWaitMs = 120'000;
/// Beyond this only the timer resends, so that reordering alone cannot make a link look dead.
constexpr std::uint32_t MaxFastTransmissions = 5;

/// How far `a` is ahead of `b`, for clocks and sequence numbers that wrap.
std::int32_t Ahead(std::uint32_t a, std::uint32_t b) {
    // The unsigned difference wraps, so 2 is 4 ahead of 0xFFFFFFFE. This holds while the two are
    // less than 2^31 apart.
    return static_cast<std::int32_t>(a - b);
}

} // namespace

Kcp::Kcp(const KcpSettings& settings, Output output)
    : _settings(settings), _output(std::move(output)), _remoteWindow(LeastReceiveWindow), _timeoutMs(FirstTimeoutMs) {
    _settings.receiveWindow = std::max(_settings.receiveWindow, LeastReceiveWindow);
    _datagram.reserve(_settings.mtu);
}

KcpError Kcp::Send(std::span<const std::uint8_t> message) {
    // An empty message still takes one segment. With an mtu of 1400 a segment carries 1376 bytes,
    // so 3000 bytes make 3 fragments, numbered 2, 1, 0.
    std::size_t fragments = std::max<std::size_t>(1, (message.size() + SegmentCapacity() - 1) / SegmentCapacity());
    // Checked before anything is queued, so a refused message leaves no fragments behind. The
    // limit also keeps the count within its one byte.
    if (fragments >= LeastReceiveWindow) {
        return KcpError::MessageTooLarge;
    }
    while (fragments-- > 0) {
        const auto part = message.first(std::min(message.size(), SegmentCapacity()));
        message = message.subspan(part.size());
        Outgoing& segment = _outgoing.PushBack();
        // Moves the slot's old buffer through the assignment, which keeps its capacity while the
        // other fields return to their defaults.
        segment = {.data = std::move(segment.data), .fragmentsLeft = static_cast<std::uint8_t>(fragments)};
        segment.data.reserve(SegmentCapacity());
        segment.data.assign(part.begin(), part.end());
    }
    return KcpError::None;
}

KcpError Kcp::Input(std::span<const std::uint8_t> datagram) {
    std::optional<std::uint32_t> newestAck;
    // One datagram may carry several segments. A rest shorter than a header is ignored, but a
    // datagram that starts too short is an error.
    do {
        if (datagram.size() < HeaderSize) {
            return KcpError::Truncated;
        }
        // The offsets must match the order in which Write appends: conversation 0, command 4,
        // fragments left 5, window 6, timestamp 8, sequence 12, next expected 16, length 20.
        const auto field = [header = datagram](std::size_t offset, std::size_t size) {
            return ReadLittleEndian(header.subspan(offset, size));
        };
        const auto command = static_cast<Command>(field(4, 1));
        const Ack stamp{.sequence = field(12, 4), .timestamp = field(8, 4)};
        const std::size_t length = field(20, 4);
        if (field(0, 4) != _settings.conversation) {
            return KcpError::WrongConversation;
        }
        if (length > datagram.size() - HeaderSize) {
            return KcpError::Truncated;
        }
        if (command < Command::Push || command > Command::TellWindow) {
            return KcpError::UnknownCommand;
        }

        _remoteWindow = field(6, 2);
        if (command == Command::Push) {
            Store(stamp, static_cast<std::uint8_t>(field(5, 1)), datagram.subspan(HeaderSize, length));
        } else if (command == Command::AskWindow) {
            _tellWindow = true;
        } else if (command == Command::Ack && Acknowledge(stamp)) {
            if (!newestAck || Ahead(stamp.sequence, *newestAck) > 0) {
                newestAck = stamp.sequence;
            }
        }
        // Comes after Acknowledge, so that a segment just marked at the front is dropped in the
        // same pass.
        AcknowledgeBefore(field(16, 4));
        datagram = datagram.subspan(HeaderSize + length);
    } while (datagram.size() >= HeaderSize);

    // Counts once for a datagram, however many acknowledgements it held. If 10 is the first
    // outgoing and 13 the newest acknowledged, then 10, 11 and 12 were passed over.
    for (std::int32_t i = 0; newestAck && i < Ahead(*newestAck, _firstOutgoing); ++i) {
        ++_outgoing[i].passedOver;
    }
    return KcpError::None;
}

void Kcp::AcknowledgeBefore(std::uint32_t sequence) {
    // The other end has everything before `sequence`. The bound by _inFlight keeps a number that
    // is too high from dropping segments that were never sent.
    while (_inFlight > 0 && (_outgoing[0].acknowledged || Ahead(sequence, _firstOutgoing) > 0)) {
        _outgoing.PopFront();
        ++_firstOutgoing;
        --_inFlight;
    }
}

/// True when the acknowledgement names a segment in flight.
bool Kcp::Acknowledge(Ack ack) {
    // The other end echoes our own timestamp. One that lies in the future gives no sample.
    if (const std::int32_t sampleMs = Ahead(_now, ack.timestamp); sampleMs >= 0) {
        MeasureRoundTrip(std::min(sampleMs, MaxTimeoutMs));
    }
    // An already dropped sequence wraps to a huge index, so one comparison rejects both old and
    // unsent ones.
    const std::uint32_t index = ack.sequence - _firstOutgoing;
    if (index >= _inFlight) {
        return false;
    }
    _outgoing[index].acknowledged = true;
    return true;
}

/// The estimator of RFC 6298.
void Kcp::MeasureRoundTrip(std::int32_t sampleMs) {
    // Zero means no sample yet, which is why later values are kept at 1 or more. A first sample of
    // 100 gives a variation of 50 and, at an interval of 10, a timeout of 300; a second of 60
    // gives 95, 47 and 283.
    if (_smoothedRoundTripMs == 0) {
        _smoothedRoundTripMs = sampleMs;
        _roundTripVariationMs = sampleMs / 2;
    } else {
        _roundTripVariationMs = (3 * _roundTripVariationMs + std::abs(sampleMs - _smoothedRoundTripMs)) / 4;
        _smoothedRoundTripMs = std::max(1, (7 * _smoothedRoundTripMs + sampleMs) / 8);
    }
    const std::int32_t marginMs = std::max(static_cast<std::int32_t>(_settings.intervalMs), 4 * _roundTripVariationMs);
    _timeoutMs = std::clamp(_smoothedRoundTripMs + marginMs, MinTimeoutMs, MaxTimeoutMs);
}

void Kcp::Store(Ack ack, std::uint8_t fragmentsLeft, std::span<const std::uint8_t> data) {
    const std::int32_t ahead = Ahead(ack.sequence, _nextIncoming);
    // Dropped without an acknowledgement, so the other end will send it again.
    if (ahead >= _settings.receiveWindow) {
        return;
    }
    // A repeat is acknowledged too: it means that the first acknowledgement was lost.
    _pendingAcks.push_back(ack);
    if (ahead < 0) {
        return;
    }
    // With 2 segments in order, one that is 3 ahead belongs at index 5. The slots created on the
    // way are marked absent and form the gap.
    const std::size_t index = _inOrder + static_cast<std::size_t>(ahead);
    while (_incoming.Size() <= index) {
        _incoming.PushBack().present = false;
    }
    Incoming& segment = _incoming[index];
    if (std::exchange(segment.present, true)) {
        return;
    }
    segment.fragmentsLeft = fragmentsLeft;
    segment.data.reserve(SegmentCapacity());
    segment.data.assign(data.begin(), data.end());
    ++_early;
    AdvanceReceiveQueue();
}

void Kcp::AdvanceReceiveQueue() {
    // _early above 0 proves that a slot exists at _inOrder. At a full window the queue stops here
    // and _nextIncoming stands still until Receive makes room.
    while (_early > 0 && _inOrder < _settings.receiveWindow && _incoming[_inOrder].present) {
        --_early;
        ++_inOrder;
        ++_nextIncoming;
    }
}

std::optional<std::size_t> Kcp::PeekSize() const {
    std::size_t size = 0;
    for (std::size_t i = 0; i < _inOrder; ++i) {
        size += _incoming[i].data.size();
        if (_incoming[i].fragmentsLeft == 0) {
            return size;
        }
    }
    return std::nullopt;
}

bool Kcp::Receive(std::vector<std::uint8_t>& message) {
    // A size means that the last fragment is in order, so the loop below is sure to end.
    if (!PeekSize()) {
        return false;
    }
    // The other end stops sending at a full window, and would otherwise learn of the room only from its next probe.
    _tellWindow |= _inOrder >= _settings.receiveWindow;
    message.clear();
    for (bool last = false; !last; --_inOrder) {
        const Incoming& segment = _incoming[0];
        message.insert(message.end(), segment.data.begin(), segment.data.end());
        last = segment.fragmentsLeft == 0;
        _incoming.PopFront();
    }
    // Early segments held back by the full window may now move up.
    AdvanceReceiveQueue();
    return true;
}

void Kcp::Update(std::uint32_t nowMs) {
    _now = nowMs;
    // The unsigned difference survives a wrap of the clock. The first call flushes at once.
    if (!_lastFlush || _now - *_lastFlush >= _settings.intervalMs) {
        _lastFlush = _now;
        Flush();
    }
}

void Kcp::Flush() {
    for (const Ack ack : _pendingAcks) {
        Write(Command::Ack, ack);
    }
    _pendingAcks.clear();
    ProbeClosedWindow();
    if (std::exchange(_tellWindow, false)) {
        Write(Command::TellWindow);
    }

    // The count never shrinks here: with 5 in flight and a remote window that falls to 2, those 5
    // are still resent, but no new one starts.
    _inFlight = std::max(_inFlight, std::min({_outgoing.Size(), std::size_t{_settings.sendWindow}, _remoteWindow}));
    for (std::uint32_t i = 0; i < _inFlight; ++i) {
        Outgoing& segment = _outgoing[i];
        if (ScheduleIfDue(segment)) {
            Write(Command::Push, {.sequence = _firstOutgoing + i, .timestamp = _now}, segment.fragmentsLeft,
                  segment.data);
            _deadLink |= segment.transmissions >= _settings.deadLink;
        }
    }
    EmitDatagram();
}

void Kcp::ProbeClosedWindow() {
    if (_remoteWindow > 0) {
        _probeWaitMs = 0;
    } else if (_probeWaitMs == 0) {
        // The first flush that sees a closed window only sets the timer. The first question goes
        // out 7 s later, the next after 10.5 s, then 15.75 s, up to 120 s.
        _probeWaitMs = FirstProbeWaitMs;
        _probeAt = _now + _probeWaitMs;
    } else if (Ahead(_now, _probeAt) >= 0) {
        _probeWaitMs = std::min(_probeWaitMs + _probeWaitMs / 2, MaxProbeWaitMs);
        _probeAt = _now + _probeWaitMs;
        Write(Command::AskWindow);
    }
}

/// Whether the segment must go out now. If so, counts the transmission and sets the time of the next.
bool Kcp::ScheduleIfDue(Outgoing& segment) const {
    if (segment.acknowledged) {
        return false;
    }
    if (segment.transmissions == 0) {
        segment.timeoutMs = _timeoutMs;
    } else if (Ahead(_now, segment.resendAt) >= 0) {
        // The wait grows by half the current timeout: at 300 ms it goes to 450, then 600. A fast
        // resend leaves it as it is.
        segment.timeoutMs = std::min<std::uint32_t>(segment.timeoutMs + _timeoutMs / 2, MaxTimeoutMs);
    } else if (segment.passedOver < _settings.fastResend || segment.transmissions > MaxFastTransmissions) {
        return false;
    }
    ++segment.transmissions;
    // Another fast resend needs a fresh set of acknowledgements.
    segment.passedOver = 0;
    segment.resendAt = _now + segment.timeoutMs;
    return true;
}

void Kcp::Write(Command command, Ack stamp, std::uint8_t fragmentsLeft, std::span<const std::uint8_t> data) {
    // Sends what has gathered first, so a segment is never split between datagrams.
    if (_datagram.size() + HeaderSize + data.size() > _settings.mtu) {
        EmitDatagram();
    }
    AppendLittleEndian(_datagram, _settings.conversation, 4);
    _datagram.push_back(static_cast<std::uint8_t>(command));
    _datagram.push_back(fragmentsLeft);
    // Cannot go below zero, as AdvanceReceiveQueue stops at the window. Early segments are not
    // deducted.
    AppendLittleEndian(_datagram, _settings.receiveWindow - _inOrder, 2);
    AppendLittleEndian(_datagram, stamp.timestamp, 4);
    AppendLittleEndian(_datagram, stamp.sequence, 4);
    // Goes with each command, so a lost acknowledgement is made good by a later segment of any
    // kind.
    AppendLittleEndian(_datagram, _nextIncoming, 4);
    AppendLittleEndian(_datagram, data.size(), 4);
    _datagram.insert(_datagram.end(), data.begin(), data.end());
}

void Kcp::EmitDatagram() {
    if (!_datagram.empty()) {
        // The span is valid only during this call, since the buffer is cleared and reused right
        // after.
        _output(_datagram);
        _datagram.clear();
    }
}

Kcp::Load Kcp::GetLoad() const {
    return {.receiveQueue = _inOrder,
            .sendQueue = _outgoing.Size() - _inFlight,
            .receiveBuffer = _early,
            .sendBuffer = _inFlight};
}

} // namespace Engine
