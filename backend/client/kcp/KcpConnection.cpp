/*
 * Runs one client connection over a datagram socket and a KCP engine. Reliable data gets a
 * one-byte header and is queued in the engine, whose segments leave through SendDatagram;
 * unreliable data skips the engine. TickIncoming goes the other way: it feeds datagrams to the
 * engine, checks the timers, then hands complete messages to OnData. What is allowed at any moment
 * depends on _state, which moves through Connecting and Connected to Authenticated and ends in
 * Disconnected. The owner has to keep ticking, and calls must not overlap, because the buffers are
 * shared.
 */
#include "backend/client/kcp/KcpConnection.h"

#include "backend/client/locator/QuorinServices.h"
#include "backend/client/transport/BytesUtil.h"

#include <algorithm>
#include <utility>

namespace Corvane::Quorin {
namespace {

// The engine's output is limited to 1199 bytes, so with the channel byte a datagram has at most
// 1200, the size of _socketReceiveBuffer.
constexpr Engine::KcpSettings EngineSettings{.conversation = 0,
                                             .mtu = KcpConnection::UnreliableMaxMessageSize,
                                             .sendWindow = KcpConnection::KCP_SEND_WINDOW_SIZE,
                                             .receiveWindow = KcpConnection::KCP_RECEIVE_WINDOW_SIZE,
                                             .intervalMs = 10,
                                             .fastResend = 2,
                                             .deadLink = 40};

// 1176 - 1 = 1175 bytes. A full chunk uses 3 + 1171 = 1174 of them, so it fits in one message.
constexpr std::size_t MaxContentSize = KcpConnection::MAX_KCP_MESSAGE_SIZE - sizeof(KcpHeader);
constexpr std::size_t ChunkPrefixSize = 3; // Message id, index and count.
constexpr std::size_t MaxChunks = 255;
constexpr std::size_t ItemLengthSize = 3;
constexpr int MaxUnansweredPings = 2;

std::string NameOf(KcpHeader header) {
    static constexpr std::array Names{"None",  "Handshake",       "Ping", "Data", "Disconnect",
                                      "Chunk", "CompressedChunk", "Batch"};
    const auto value = static_cast<std::size_t>(header);
    return value < Names.size() ? Names[value] : std::to_string(value);
}

void Append(Bytes& buffer, KcpConnection::ByteView bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

} // namespace

KcpConnection::Duration KcpConnection::MonotonicTime() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

KcpConnection::KcpConnection(std::unique_ptr<IDatagramSocket> socket, Clock clock)
    : _socket(std::move(socket)),
      _clock(std::move(clock)),
      _logger(QuorinServices::LogService().GetLogger("KcpConnection")),
      _kcp(EngineSettings, [this](ByteView segments) { SendDatagram(KcpChannel::Reliable, segments); }) {
    _socket->OnConnected = [this] { OnSocketConnected(); };
    _socket->OnDisconnected = [this] { Close(); };
}

template <class... Args>
void KcpConnection::DisconnectWithWarning(fmt::format_string<Args...> format, Args&&... args) {
    _logger.Warning(format, std::forward<Args>(args)...);
    Disconnect();
}

// An exception from the step, or from an event handler that the step calls, ends the connection
// here instead of reaching whoever ticks it.
template <class Step>
void KcpConnection::DisconnectOnFailure(Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        _logger.Error("{}", error.what());
        Disconnect();
    }
}

void KcpConnection::Connect(const std::string& host, std::uint16_t port, Duration timeout,
                            Duration authenticationTimeout) {
    if (_state != KcpState::Unused) {
        return;
    }
    _state = KcpState::Connecting;
    _timeout = timeout;
    _authenticationTimeout = authenticationTimeout > Duration::zero() ? authenticationTimeout : timeout;
    _socket->Connect(host, port);
}

void KcpConnection::OnSocketConnected() {
    _state = KcpState::Connected;
    _logger.Trace("KcpState.Connected");
    // From here Now() starts at 0, the initial value of _lastReceipt and _lastPing, so the silence
    // limit and the first ping, due after 1000 ms, count from the connection.
    _connectedAt = _clock();
    SendReliable(KcpHeader::Handshake);
    TickOutgoing();
}

void KcpConnection::Disconnect() {
    if (_state == KcpState::Unused || _state == KcpState::Disconnected) {
        return;
    }
    // Close ends the updates, so the farewell must be flushed now or it would not leave. If the
    // flush makes the socket fail, its event has already closed the connection, and the Close
    // below does nothing.
    if (_socket->Connected()) {
        SendReliable(KcpHeader::Disconnect);
        _kcp.Flush();
    }
    _logger.Trace("KCP Connection: Disconnected.");
    Close();
}

void KcpConnection::Close() {
    // The state changes before the socket is disposed of and the event is raised, so a nested call
    // finds Disconnected and stops; this keeps OnDisconnected to one call. The handler must be
    // set, as an empty std::function throws when called.
    if (std::exchange(_state, KcpState::Disconnected) != KcpState::Disconnected) {
        _socket->Dispose();
        OnDisconnected();
    }
}

// Up to 1175 bytes go out whole. A longer reliable message is cut up, so 1176 bytes become chunks
// of 1171 and 5; a longer unreliable one is dropped with a warning.
void KcpConnection::SendData(ByteView data, KcpChannel channel) {
    if (!CheckOpenForSending()) {
        return;
    }
    const bool reliable = channel == KcpChannel::Reliable;
    if (data.empty()) {
        _logger.Warning("KcpConnection: tried sending empty message");
    } else if (data.size() <= MaxContentSize) {
        reliable ? SendReliable(KcpHeader::Data, data) : SendDatagram(channel, data);
    } else if (reliable) {
        SendChunks(data);
    } else {
        _logger.Warning("KcpConnection: message size is larger than MTU. This is not supported by unreliable channel.");
    }
}

void KcpConnection::SendBatchReliable(std::span<const Bytes> items) {
    if (!CheckOpenForSending()) {
        return;
    }
    if (items.empty()) {
        _logger.Warning("KcpConnection: tried sending empty batch");
    }
    // An item costs its size plus three bytes. Two items of 500 bytes take 1006; a third would
    // make 1509, so it opens the next message.
    const auto fits = [this](const Bytes& item) {
        return _workBuffer.size() + ItemLengthSize + item.size() <= MaxContentSize;
    };
    while (!items.empty()) {
        _workBuffer.clear();
        for (; !items.empty() && fits(items.front()); items = items.subspan(1)) {
            const std::size_t start = _workBuffer.size();
            _workBuffer.resize(start + ItemLengthSize);
            BytesUtil::WriteInt3(_workBuffer, start, static_cast<std::int32_t>(items.front().size()));
            Append(_workBuffer, items.front());
        }
        if (!items.empty()) {
            _logger.Warning("KcpConnection - SendBatchReliable: batch size is larger than MTU");
        }
        // Nothing was packed, so the front item is itself longer than 1172 bytes. Sending it alone
        // may fill _workBuffer with chunks, which is fine because the next round clears it.
        if (_workBuffer.empty()) {
            SendItemAlone(items.front());
            items = items.subspan(1);
        } else {
            SendReliable(KcpHeader::Batch, _workBuffer);
        }
    }
}

bool KcpConnection::CheckOpenForSending() {
    if (!IsOpen()) {
        _logger.Warning("KcpConnection: tried sending while disconnected");
    }
    return IsOpen();
}

/// Outside a batch the server can read an item only as a frame, which has a length after its opcode.
void KcpConnection::SendItemAlone(ByteView item) {
    // The length goes between opcode and payload. An item of 1 + 1200 bytes becomes a frame of
    // 1205 whose length says 1204. The item must not be empty.
    Bytes frame(KcpFramePrefixSize);
    frame[0] = item[0];
    Append(frame, item.subspan(KcpOpCodeSize));
    BytesUtil::WriteInt(frame, KcpOpCodeSize, static_cast<std::int32_t>(frame.size() - KcpOpCodeSize));
    SendData(frame, KcpChannel::Reliable);
}

void KcpConnection::SendChunks(ByteView data) {
    // Rounds up: 3000 bytes give 4170 / 1171 = 3 parts, of 1171, 1171 and 658 bytes.
    const std::size_t count = (data.size() + CHUNK_DATA_SIZE - 1) / CHUNK_DATA_SIZE;
    // At most 255 * 1171 = 298605 bytes can go. The check precedes any queueing, so a refused
    // message leaves no stray chunks behind.
    if (count > MaxChunks) {
        _logger.Error("KcpConnection: a message of {} bytes needs more than {} chunks and was not sent", data.size(),
                      MaxChunks);
        return;
    }
    ++_chunkMessageId;
    for (std::uint8_t index = 0; !data.empty(); ++index) {
        const ByteView part = data.first(std::min(data.size(), CHUNK_DATA_SIZE));
        data = data.subspan(part.size());
        _workBuffer = {_chunkMessageId, index, static_cast<std::uint8_t>(count)};
        Append(_workBuffer, part);
        SendReliable(KcpHeader::Chunk, _workBuffer);
    }
}

/// Every caller keeps the content within MaxContentSize.
void KcpConnection::SendReliable(KcpHeader header, ByteView content) {
    // The content may lie in _workBuffer, so the message is built in a buffer of its own. It is
    // only queued here.
    _kcpSendBuffer = {static_cast<std::uint8_t>(header)};
    Append(_kcpSendBuffer, content);
    if (const Engine::KcpError error = _kcp.Send(_kcpSendBuffer); error != Engine::KcpError::None) {
        _logger.Warning("Send failed with error={} for content with length={}", static_cast<int>(error),
                        content.size());
    }
}

void KcpConnection::SendDatagram(KcpChannel channel, ByteView data) {
    _socketSendBuffer = {static_cast<std::uint8_t>(channel)};
    Append(_socketSendBuffer, data);
    _socket->Send(_socketSendBuffer);
}

void KcpConnection::Tick() {
    TickIncoming();
    TickOutgoing();
}

void KcpConnection::TickOutgoing() {
    if (IsOpen()) {
        DisconnectOnFailure([this] { _kcp.Update(static_cast<std::uint32_t>(Now().count())); });
    }
}

void KcpConnection::TickIncoming() {
    // The socket is emptied before the timers run, so that datagrams which waited through a long
    // pause count before HandleTimeout measures the silence.
    ReadDatagrams();
    DisconnectOnFailure([this] {
        for (const auto timer : {&KcpConnection::HandleTimeout, &KcpConnection::HandleDeadLink,
                                 &KcpConnection::HandlePing, &KcpConnection::HandleChoked}) {
            if (IsOpen()) {
                (this->*timer)();
            }
        }
        // Handling a message can end the connection, directly or through a handler, so the state
        // is checked again before the next.
        while (IsOpen() && ReceiveMessage()) {
            if (!_kcpReceiveBuffer.empty()) {
                HandleMessage(static_cast<KcpHeader>(_kcpReceiveBuffer[0]), ByteView(_kcpReceiveBuffer).subspan(1));
            }
        }
    });
}

void KcpConnection::ReadDatagrams() {
    while (IsOpen() && _socket->Poll()) {
        const std::size_t size = _socket->Receive(_socketReceiveBuffer);
        if (size == 0) {
            return;
        }
        if (size > _socketReceiveBuffer.size()) {
            _logger.Error("KCP ClientConnection: message of size {} does not fit into buffer of size {}. "
                          "The excess was silently dropped. Disconnecting.",
                          size, _socketReceiveBuffer.size());
            return Disconnect();
        }
        HandleDatagram(ByteView(_socketReceiveBuffer).first(size));
    }
}

void KcpConnection::HandleDatagram(ByteView datagram) {
    NoteReceipt();
    const ByteView payload = datagram.subspan(CHANNEL_HEADER_SIZE);
    switch (static_cast<KcpChannel>(datagram[0])) {
    case KcpChannel::Reliable:
        if (const Engine::KcpError error = _kcp.Input(payload); error != Engine::KcpError::None) {
            _logger.Warning("KCP Input failed with error={} for buffer with length={}", static_cast<int>(error),
                            payload.size());
        }
        break;
    case KcpChannel::Unreliable:
        if (_state != KcpState::Authenticated) {
            DisconnectWithWarning("KCP: received unreliable message in state Connected. Disconnecting the connection.");
        } else if (!payload.empty()) {
            OnData(payload, KcpChannel::Unreliable, false);
        }
        break;
    default: _logger.Warning("Invalid KCP channel header: {}", datagram[0]);
    }
}

void KcpConnection::NoteReceipt() {
    _lastReceipt = Now();
    _unansweredPings = 0;
}

// An authenticated connection gets more than its silence limit if few pings are unanswered. With a
// limit of 3000 ms, a last receipt at 10000 and pings at 11000 and 12000, the check at 13000
// counts two and waits. HandlePing then sends a third, and the next tick disconnects. Once 298
// seconds have passed since the last ping, there is no such grace.
void KcpConnection::HandleTimeout() {
    const bool authenticated = _state == KcpState::Authenticated;
    const Duration limit = authenticated ? _timeout : _authenticationTimeout;
    if (Now() >= _lastReceipt + limit) {
        // After the app was suspended the silence is our own: give the server a chance to answer a ping.
        if (authenticated && _unansweredPings <= MaxUnansweredPings && Now() < _lastPing + MAX_PINGLESS_INTERVAL) {
            _logger.Trace("KCP: HandleTimeout - Waiting for ping {}", _unansweredPings);
            return;
        }
        return DisconnectWithWarning(
            "KCP: Connection timed out after not receiving any message for {}ms. Disconnecting.", limit.count());
    }
    // The handshake's limit also counts from the start: a server that still holds an earlier connection from this
    // address takes the new one's messages for repeats, acknowledges them and never answers.
    if (!authenticated && Now() >= _authenticationTimeout) {
        DisconnectWithWarning("KCP: the handshake had no answer within {}ms. Disconnecting.",
                              _authenticationTimeout.count());
    }
}

void KcpConnection::HandleDeadLink() {
    if (_kcp.IsDeadLink()) {
        DisconnectWithWarning(
            "KCP Connection dead_link detected: a message was retransmitted {} times without ack. Disconnecting.",
            EngineSettings.deadLink);
    }
}

void KcpConnection::HandlePing() {
    if (Now() >= _lastPing + PING_INTERVAL) {
        SendReliable(KcpHeader::Ping);
        _lastPing = Now();
        ++_unansweredPings;
    }
}

void KcpConnection::HandleChoked() {
    const Engine::Kcp::Load load = _kcp.GetLoad();
    if (load.Total() < QUEUE_DISCONNECT_THRESHOLD) {
        return;
    }
    // The waiting messages are dropped first, because the Disconnect message is queued behind
    // them. The load was read before, so the log shows the figures that led here.
    _kcp.ClearSendQueue();
    DisconnectWithWarning("KCP: disconnecting connection because it can't process data fast enough.\n"
                          "Queue total {}>{}. rcv_queue={} snd_queue={} rcv_buf={} snd_buf={}\n"
                          "* Try to Enable NoDelay, decrease INTERVAL, disable Congestion Window (= enable NOCWND!), "
                          "increase SEND/RECV WINDOW or compress data.\n"
                          "* Or perhaps the network is simply too slow on our end, or on the other end.\n",
                          load.Total(), QUEUE_DISCONNECT_THRESHOLD, load.receiveQueue, load.sendQueue,
                          load.receiveBuffer, load.sendBuffer);
}

bool KcpConnection::ReceiveMessage() {
    const std::optional<std::size_t> size = _kcp.PeekSize();
    if (!size) {
        return false;
    }
    if (*size > MAX_KCP_MESSAGE_SIZE) {
        DisconnectWithWarning(
            "KCP: possible allocation attack for msgSize {} > buffer {}. Disconnecting the connection.", *size,
            MAX_KCP_MESSAGE_SIZE);
        return false;
    }
    NoteReceipt();
    return _kcp.Receive(_kcpReceiveBuffer);
}

// Ping and Disconnect are accepted before and after the handshake. The equality then rejects two
// cases at once: a Handshake when already authenticated, and anything else when not. Once
// authenticated, a None, Batch or unknown header is ignored.
void KcpConnection::HandleMessage(KcpHeader header, ByteView content) {
    const bool authenticated = _state == KcpState::Authenticated;
    if (header == KcpHeader::Ping) {
        _pingTime = Now() - _lastPing;
    } else if (header == KcpHeader::Disconnect) {
        _logger.Trace("KCP: received disconnect message");
        Disconnect();
    } else if (authenticated == (header == KcpHeader::Handshake)) {
        // The handshake comes first, and only once.
        DisconnectWithWarning("KCP: received invalid header {} while {}. Disconnecting the connection.", NameOf(header),
                              authenticated ? "Authenticated" : "Connected");
    } else if (header == KcpHeader::Handshake) {
        _logger.Trace("KCP: received handshake");
        _state = KcpState::Authenticated;
        OnAuthenticated();
    } else if (header == KcpHeader::Data) {
        HandleReliableData(content);
    } else if (header == KcpHeader::Chunk || header == KcpHeader::CompressedChunk) {
        HandleReliableChunk(content, header == KcpHeader::CompressedChunk);
    }
}

void KcpConnection::HandleReliableData(ByteView content) {
    _logger.Trace("HandleReliableData");
    if (content.empty()) {
        DisconnectWithWarning("KCP: received empty Data message while Authenticated. Disconnecting the connection.");
    } else {
        OnData(content, KcpChannel::Reliable, false);
    }
}

/// The server's chunks carry the bare payload, so the frame's prefix is made here.
void KcpConnection::HandleReliableChunk(ByteView content, bool compressed) {
    _logger.Trace("HandleReliableChunk");
    if (content.size() <= ChunkPrefixSize) {
        return DisconnectWithWarning(
            "KCP: received empty Chunk message while Authenticated. Disconnecting the connection.");
    }
    const std::uint8_t id = content[0];
    const std::size_t index = content[1];
    const std::size_t count = content[2];
    const ByteView part = content.subspan(ChunkPrefixSize);
    const std::size_t room = KcpFramePrefixSize + count * CHUNK_DATA_SIZE;

    auto& [buffer, length] = _chunkedMessages[id];
    // A length of 0 marks an entry that operator[] has just made. It takes over the spare buffer;
    // a second message assembled meanwhile finds the spare empty and allocates.
    if (length == 0) {
        buffer = std::move(_spareChunkBuffer);
        buffer.assign(room, 0);
    }
    // A count of 0 fails here for every index, which keeps count - 1 below from wrapping. The room
    // differs when a part states another count than the first one did.
    if (index >= count || room != buffer.size() || part.size() > CHUNK_DATA_SIZE) {
        return DisconnectWithWarning(
            "KCP: received invalid chunk {} of {} with {} bytes. Disconnecting the connection.", index, count,
            part.size());
    }
    std::ranges::copy(part, &buffer[KcpFramePrefixSize + index * CHUNK_DATA_SIZE]);
    length += part.size();
    // Parts may come in any order, as bytes are counted. All but the last are full, so with 1171,
    // 1171 and 658 bytes, 2342 is not enough and 3000 completes the message.
    if (length > (count - 1) * CHUNK_DATA_SIZE) {
        // Compressed chunks get the plain opcode too; the flag passed to OnData marks them. The
        // length leaves out its own four bytes.
        buffer[0] = static_cast<std::uint8_t>(KcpOpCode::QuorinResponse);
        BytesUtil::WriteInt(buffer, KcpOpCodeSize, static_cast<std::int32_t>(length));
        OnData(ByteView(buffer).first(KcpFramePrefixSize + length), KcpChannel::Reliable, compressed);
        // The buffer is given back only after the call, as the frame views it, and before the
        // erase destroys its entry.
        _spareChunkBuffer = std::move(buffer);
        _chunkedMessages.erase(id);
    }
}

} // namespace Corvane::Quorin
