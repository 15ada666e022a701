/*
 * Carries messages as KCP frames, over one connection at a time. The public calls set atomic flags
 * and post the work, so that _kcpConnection is used from posted turns alone. A message passes
 * through SerializeMessage into the connection's queue and leaves when NetworkLoop ticks; a frame
 * comes back through OnClientDataReceived and ReadMessage to RaiseMessage. _started decides who
 * acts: Connect claims it, and whoever clears it reports the closure and posts CloseConnection.
 */
#include "backend/client/kcp/KcpTransport.h"

#include "backend/client/kcp/KcpConnection.h"
#include "backend/client/kcp/UdpSocketWrapper.h"
#include "backend/client/transport/BytesUtil.h"

#include <utility>

namespace Corvane::Quorin {
namespace {

using namespace std::chrono_literals;

constexpr auto Timeout = 3000ms;
constexpr auto AuthenticationTimeout = 5000ms;
constexpr auto TickInterval = 100ms;

} // namespace

KcpTransport::KcpTransport(std::shared_ptr<QuorinConfig> config, std::shared_ptr<QuorinAnalyticsTracker> analytics,
                           std::unique_ptr<IDatagramSocket> socket)
    : StrandTransport("KcpTransport", std::move(config), std::move(analytics)), _givenSocket(std::move(socket)) {}

void KcpTransport::Connect() {
    if (!_started.exchange(true)) {
        _connectionEstablished = false;
        Post([this] { OpenConnection(); });
    }
}

void KcpTransport::Disconnect() {
    // This must come first, as it reads _connectionEstablished to decide whether to call
    // NextUdpUrl. Were the flag cleared earlier, closing a working connection on purpose would
    // count as a failed attempt.
    OnClientDisconnected();
    _connectionEstablished = false;
    _connectionVerified = false;
}

void KcpTransport::OpenConnection() {
    const auto address = _config->GetUdpAddress();
    // Disconnect may have come between the post and this turn. It has then reported the closure
    // already, and the call below does nothing.
    if (!_started || !address) {
        return OnClientDisconnected();
    }
    const std::string url = fmt::format("{}:{}", address->Host, address->Port);
    _analytics->SetConnectionUrl(url);
    try {
        _kcpConnection = std::make_shared<KcpConnection>(_givenSocket ? std::move(_givenSocket)
                                                                      : std::make_unique<UdpSocketWrapper>(_strand));
        _kcpConnection->OnAuthenticated = [this] { OnClientConnected(); };
        _kcpConnection->OnDisconnected = [this] { OnClientDisconnected(); };
        _kcpConnection->OnData = [this](ByteView frame, KcpChannel, bool compressed) {
            OnClientDataReceived(frame, compressed);
        };
        _kcpConnection->Connect(address->Host, address->Port, Timeout, AuthenticationTimeout);
        StartNetworkLoop();
    } catch (const std::exception& error) {
        _logger.Trace("Failed to connect to {} - {}", url, error.what());
        OnClientDisconnected();
    }
}

/// Runs in a turn of its own, so that the connection is never dropped from inside one of its calls.
void KcpTransport::CloseConnection() {
    // The pending tick is called off first, because NetworkLoop uses _kcpConnection without
    // checking it for null.
    StopNetworkLoop();
    if (const auto connection = std::exchange(_kcpConnection, nullptr)) {
        // The closure has been reported already, and a new Connect may have set _started again, so
        // a late event would end the new attempt. The handler is an empty lambda, not null,
        // because the connection calls it unconditionally.
        connection->OnDisconnected = [] {};
        connection->Disconnect();
    }
}

void KcpTransport::StartNetworkLoop() {
    _logger.Trace("StartNetworkLoop");
    // A stop request cannot be withdrawn, so a new loop needs a new source.
    _networkLoopCancellation = {};
    NetworkLoop();
}

void KcpTransport::StopNetworkLoop() {
    _logger.Trace("StopNetworkLoop");
    _networkLoopCancellation.request_stop();
}

void KcpTransport::NetworkLoop() {
    try {
        _kcpConnection->Tick();
        // If Tick closed the connection, this still books another tick; the posted CloseConnection
        // then cancels it through the token.
        PostAfter(TickInterval, _networkLoopCancellation.get_token(), [this] { NetworkLoop(); });
    } catch (const std::exception& error) {
        _logger.Trace("NetworkLoop - Exception: {}", error.what());
        _analytics->TrackError("NetworkLoop error", std::current_exception());
        OnClientDisconnected();
    }
}

void KcpTransport::OnClientConnected() {
    if (_started) {
        _connectionEstablished = true;
        _logger.Trace("OnUdpClientConnected");
        RaiseOpened();
    }
}

/// Whichever thread comes first reports the closure.
void KcpTransport::OnClientDisconnected() {
    if (!_started.exchange(false)) {
        return;
    }
    _logger.Trace("OnUdpClientDisconnected");
    Post([this] { CloseConnection(); });
    if (!_connectionEstablished && _config->NextUdpUrl()) {
        _logger.Trace("Next udp url");
    }
    RaiseClosed();
}

void KcpTransport::OnClientDataReceived(ByteView frame, bool compressedChunks) {
    if (!_started) {
        return;
    }
    _logger.Trace("OnUdpClientDataReceived");
    _connectionVerified = true;
    if (auto message = ReadMessage(frame, compressedChunks)) {
        RaiseMessage(std::move(*message));
    }
}

std::optional<QuorinObject> KcpTransport::ReadMessage(ByteView frame, bool compressedChunks) {
    const auto opCode = static_cast<KcpOpCode>(frame[0]);
    if (opCode != KcpOpCode::QuorinResponse && opCode != KcpOpCode::QuorinResponseCompressed) {
        return std::nullopt;
    }
    // The -1 stands for a frame too short for its prefix, and ends the test below before the
    // subtraction could wrap. A frame of 105 bytes may state a length of up to 100; bytes beyond
    // the stated length are ignored.
    const std::int32_t length = frame.size() < KcpFramePrefixSize ? -1 : BytesUtil::ReadInt(frame, KcpOpCodeSize);
    if (length < 0 || std::cmp_greater(length, frame.size() - KcpFramePrefixSize)) {
        _logger.Error("ProcessMessage - Message length (${} bytes) is greater than the buffer size (${} bytes)", length,
                      frame.size());
        return std::nullopt;
    }
    const bool compressed = compressedChunks || opCode == KcpOpCode::QuorinResponseCompressed;
    return Decode(frame.subspan(KcpFramePrefixSize, length), compressed);
}

void KcpTransport::SendMessage(QuorinObject message) {
    Post([this, message = std::move(message)] { DoSendRequest(message); });
}

void KcpTransport::SendBatch(std::vector<QuorinObject> messages) {
    if (messages.size() == 1) {
        return SendMessage(std::move(messages[0]));
    }
    Post([this, messages = std::move(messages)] { DoSendBatch(messages); });
}

void KcpTransport::DoSendRequest(const QuorinObject& message) {
    if (_kcpConnection) {
        _kcpConnection->SendData(SerializeMessage(message, true), KcpChannel::Reliable);
    }
}

void KcpTransport::DoSendBatch(const std::vector<QuorinObject>& messages) {
    std::vector<Bytes> items;
    items.reserve(messages.size());
    for (const QuorinObject& message : messages) {
        // The view lies in the serializer's buffer, which the next message reuses, hence the copy.
        const ByteView item = SerializeMessage(message, false);
        items.emplace_back(item.begin(), item.end());
    }
    if (_kcpConnection) {
        _kcpConnection->SendBatchReliable(items);
    }
}

KcpTransport::ByteView KcpTransport::SerializeMessage(const QuorinObject& message, bool writeLength) {
    const std::size_t prefix = writeLength ? KcpFramePrefixSize : KcpOpCodeSize;
    std::span<std::uint8_t> frame = _messageSerializer.Serialize(prefix, message);
    const bool compress = ShouldCompress(frame.size());
    if (compress) {
        _logger.Trace("compress message");
        // Only the bytes after the prefix are compressed, and the result replaces the frame, so
        // opcode and length are written afterwards.
        frame = _messageSerializer.CopyBytes(prefix, QuorinMessageCompressor::Compress(frame.subspan(prefix)));
    }
    frame[0] = static_cast<std::uint8_t>(compress ? KcpOpCode::QuorinRequestCompressed : KcpOpCode::QuorinRequest);
    if (writeLength) {
        // A payload of 100 bytes makes a frame of 105 and a length of 104.
        BytesUtil::WriteInt(frame, KcpOpCodeSize, static_cast<std::int32_t>(frame.size() - KcpOpCodeSize));
    }
    return frame;
}

} // namespace Corvane::Quorin
