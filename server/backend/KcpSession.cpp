/*
 * Translates between KCP datagrams and backend envelopes for one client. Input feeds a datagram to
 * KCP and takes each finished message through OnMessage, which unpacks chunks, frames and batches
 * until Serve can decode a request for the backend. Answers return through SendPayload into the
 * outbox, and Update passes them to KCP. The KCP state belongs to the listener's thread, while the
 * outbox has a mutex because other threads may push or close.
 */
#include "server/backend/KcpSession.h"

#include "engine/core/Log.h"
#include "engine/net/LittleEndian.h"
#include "server/backend/Backend.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace LocalServer {
namespace {

constexpr std::uint8_t ReliableChannel = 1;
enum Header : std::uint8_t { Handshake = 1, Ping, Data, Disconnect, Chunk, CompressedChunk, Batch };
enum OpCode : std::uint8_t { Request = 4, Response, CompressedRequest, CompressedResponse };

// The channel byte comes on top of the mtu, so a datagram has at most 1200 bytes, the size of the
// listener's buffer.
constexpr Engine::KcpSettings Settings{.mtu = 1199, .sendWindow = 4096, .receiveWindow = 4096, .deadLink = 40};
constexpr std::size_t MaxFrameBytes = 1175;
// One byte of opcode and four of length.
constexpr std::size_t FramePrefixBytes = 5;
// With its header, id, index and count, a full chunk makes a message of 1175 bytes.
constexpr std::size_t ChunkBytes = 1171;
// The count travels in one byte, which limits a message to 255 * 1171 = 298605 bytes.
constexpr std::size_t MaxChunks = 255;
/// A client that was suspended for less than this finds its connection again.
constexpr std::uint32_t SilenceLimitMs = 300'000;

void Require(bool condition, const char* fault) {
    if (!condition) {
        throw std::runtime_error(fault);
    }
}

} // namespace

bool KcpSession::IsHandshake(ByteView datagram) {
    // Tries the datagram on a throwaway KCP state, so that a stranger's bytes neither change a
    // connection nor cause an answer. The message must be the single Handshake byte.
    Engine::Kcp fresh(Settings, nullptr);
    Bytes message;
    return !datagram.empty() && datagram[0] == ReliableChannel &&
           fresh.Input(datagram.subspan(1)) == Engine::KcpError::None && fresh.Receive(message) &&
           message == Bytes{Handshake};
}

KcpSession::KcpSession(Backend& backend, Engine::Kcp::Output sendDatagram)
    : BinarySession(backend.traffic), _backend(backend), _kcp(Settings, [send = std::move(sendDatagram)](ByteView kcp) {
          Bytes datagram{ReliableChannel};
          datagram.insert(datagram.end(), kcp.begin(), kcp.end());
          send(datagram);
      }) {}

void KcpSession::Input(ByteView datagram, std::uint32_t nowMs) {
    if (datagram.empty() || datagram[0] != ReliableChannel) {
        return;
    }
    // Only datagrams of the reliable channel count as a sign of life.
    _lastHeardMs = nowMs;
    _kcp.Input(datagram.subspan(1));
    try {
        // One datagram may complete several messages, or none. A malformed one throws, which ends
        // this connection but not the listener's thread.
        for (Bytes message; _kcp.Receive(message);) {
            OnMessage(message);
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("[Backend] Closing a KCP connection: {}", error.what());
        Close();
    }
}

bool KcpSession::Update(std::uint32_t nowMs) {
    // The lock is held while KCP sends, so the output function must neither queue a message nor
    // call the backend, which queues with its own mutex locked.
    const std::scoped_lock lock(_outboxMutex);
    for (const Bytes& message : std::exchange(_outbox, {})) {
        _kcp.Send(message);
        // Our own Disconnect ends the session as it goes out. It is flushed at once because the
        // listener drops the session after this call.
        _over |= message[0] == Disconnect;
    }
    _over ? _kcp.Flush() : _kcp.Update(nowMs);
    // The unsigned difference stays right when the clock wraps.
    return !_over && !_kcp.IsDeadLink() && nowMs - _lastHeardMs < SilenceLimitMs;
}

void KcpSession::Close() {
    Queue({Disconnect});
}

void KcpSession::Queue(Bytes message) {
    const std::scoped_lock lock(_outboxMutex);
    _outbox.push_back(std::move(message));
}

/// Unlike the client's, this length does not count itself, and chunks carry the bare payload.
void KcpSession::SendPayload(Bytes payload, bool compressed) {
    // Payloads up to 1170 bytes fit into one frame.
    if (FramePrefixBytes + payload.size() <= MaxFrameBytes) {
        Bytes message{Data, compressed ? CompressedResponse : Response};
        Engine::AppendLittleEndian(message, payload.size(), 4);
        message.insert(message.end(), payload.begin(), payload.end());
        return Queue(std::move(message));
    }
    // Rounds up: 2500 bytes make 3 chunks, of 1171, 1171 and 158 bytes.
    const std::size_t count = (payload.size() + ChunkBytes - 1) / ChunkBytes;
    if (count > MaxChunks) {
        return Engine::Log::Error("[Backend] A message of {} bytes is too large for KCP", payload.size());
    }
    ++_traffic.chunkedReplies;
    ++_lastChunkId;
    for (std::size_t index = 0; index < count; ++index) {
        const ByteView rest = ByteView(payload).subspan(index * ChunkBytes);
        Bytes message{compressed ? CompressedChunk : Chunk, _lastChunkId, static_cast<std::uint8_t>(index),
                      static_cast<std::uint8_t>(count)};
        std::ranges::copy(rest.first(std::min(rest.size(), ChunkBytes)), std::back_inserter(message));
        Queue(std::move(message));
    }
}

void KcpSession::OnMessage(ByteView message) {
    Require(!message.empty() && message.size() <= 1 + MaxFrameBytes, "bad message size");
    const ByteView content = message.subspan(1);
    switch (message[0]) {
    case Handshake:
    // Handshake and Ping are answered with the same single byte.
    case Ping: return Queue({message[0]});
    // The client has left, so the next Update ends the session without a Disconnect in return.
    case Disconnect: _over = true; return;
    case Data: return OnFrame(content);
    case Chunk: return OnChunk(content);
    case Batch:
        ++_traffic.batches;
        // An item is an opcode and its payload, without the length that a frame has.
        for (const ByteView item : SplitBatch(content)) {
            Serve(item[0], item.subspan(1));
        }
        return;
    default: throw std::runtime_error("unknown header");
    }
}

void KcpSession::OnChunk(ByteView chunk) {
    Require(chunk.size() > 3, "empty chunk");
    const std::size_t index = chunk[1];
    const std::size_t count = chunk[2];
    // Chunks must arrive in order, and all but the last must be full: index 2 is accepted only
    // when exactly 2342 bytes are joined. A new message therefore cannot start while another is
    // half done.
    Require(index < count && _joinedChunks.size() == index * ChunkBytes, "chunk out of place");
    _joinedChunks.insert(_joinedChunks.end(), chunk.begin() + 3, chunk.end());
    if (index + 1 == count) {
        ++_traffic.chunkedRequests;
        // The joined bytes are a whole frame with opcode and length. The exchange empties the
        // buffer for the next message, even if this one throws.
        OnFrame(std::exchange(_joinedChunks, {}));
    }
}

void KcpSession::OnFrame(ByteView frame) {
    // The length counts its own four bytes but not the opcode: a payload of 10 bytes makes a frame
    // of 15 with the length 14.
    Require(frame.size() >= FramePrefixBytes && Engine::ReadLittleEndian(frame.subspan(1, 4)) == frame.size() - 1,
            "bad frame length");
    Serve(frame[0], frame.subspan(FramePrefixBytes));
}

void KcpSession::Serve(std::uint8_t opCode, ByteView payload) {
    // Response opcodes are refused here, as a client may only send requests. What this or the
    // decoding throws ends up in Input and closes the connection.
    Require(opCode == Request || opCode == CompressedRequest, "unknown opcode");
    _backend.Serve(*this, Decode(payload, opCode == CompressedRequest));
}

} // namespace LocalServer
