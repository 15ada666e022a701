/*
 * Sends and receives envelopes over a WebSocket, with the socket's events and the public calls
 * posted to one strand. Outgoing messages pass through a queue that a paced send loop empties,
 * while incoming frames are decoded and raised to the client. After the login two watchers work
 * beside this: a check that tests the connection when a request meets silence, and a heartbeat
 * that pings at intervals. Atomic flags carry the connection's state between the caller's thread
 * and the strand, and stop sources call off delayed passes.
 */
#include "backend/client/websocket/WebSocketTransport.h"

#include "backend/client/locator/LogUtil.h"
#include "backend/client/transport/BytesUtil.h"
#include "backend/client/websocket/WebSocketWrappers.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Corvane::Quorin {
namespace {

constexpr std::size_t ItemLengthSize = 3;
// The greatest length that three bytes can hold, 16,777,215.
constexpr std::size_t MaxBatchItemSize = 0xFF'FFFF;
constexpr std::size_t ClientReceiveBufferSize = 4096;
constexpr std::size_t ClientMessageBufferSize = 10240;

std::shared_ptr<WebSocketWrapper> MakeWrapper(QuorinConfig::WebSocketImplementations implementation) {
    switch (implementation) {
    case QuorinConfig::WebSocketImplementations::Alt: return std::make_shared<WebSocketAltWrapper>();
    case QuorinConfig::WebSocketImplementations::Client:
        return std::make_shared<WebSocketClientWrapper>(ClientReceiveBufferSize, ClientMessageBufferSize);
    default: return std::make_shared<WebSocketDefaultWrapper>();
    }
}

/// Stops what waits on the source, and makes it ready for the next.
void Cancel(std::stop_source& source) {
    // A stop request cannot be taken back, so the source gets a fresh state. Tokens handed out
    // earlier stay with the old one and see the stop.
    std::exchange(source, {}).request_stop();
}

} // namespace

WebSocketTransport::WebSocketTransport(std::shared_ptr<QuorinConfig> config,
                                       std::shared_ptr<QuorinAnalyticsTracker> analytics,
                                       std::shared_ptr<WebSocketWrapper> webSocket, WebSocketTiming timing)
    : StrandTransport("WebSocketTransport", std::move(config), std::move(analytics)),
      _timing(timing),
      _webSocket(webSocket ? std::move(webSocket) : MakeWrapper(_config->WebSocketImplementation)) {}

void WebSocketTransport::Connect() {
    if (!_started.exchange(true)) {
        Post([this] { OpenSocket(); });
    }
}

void WebSocketTransport::Disconnect() {
    if (!_started.exchange(false)) {
        return;
    }
    // The flags fall on the caller's thread, so Connected() is false at once, before the strand
    // has cleaned up.
    _connected = _loggedIn = _badConnection = false;
    Post([this] {
        StopSendTask();
        // With _loggedIn false this only cancels the heartbeat.
        UpdateHeartbeat();
        _webSocket->Disconnect();
    });
}

void WebSocketTransport::OpenSocket() {
    // Disconnect may have been called while this work waited for the strand.
    if (!_started) {
        return;
    }
    const std::string url = _config->GetWebSocketUrl().value_or("");
    _logger.Trace("WebSocket Connect to {}", url);
    _analytics->SetConnectionUrl(url);
    _connected = _closed = false;
    // The socket must not be called from within its own events, so each handler is set to run on
    // the strand, and before Connect, when events may begin.
    _webSocket->OnConnectionOpened = OnStrand<>([this] { OnWebSocketConnected(); });
    _webSocket->OnConnectionClosed = OnStrand<>([this] { OnWebSocketClosed(); });
    _webSocket->ProcessMessage = OnStrand<Bytes>([this](const Bytes& frame) { ProcessWebSocketMessage(frame); });
    try {
        _webSocket->Connect(url);
    } catch (const std::exception& error) {
        _logger.Trace("Failed to connect to {} - {}", url, error.what());
        // A failure to start takes the same path as a closure, so the next URL is chosen and the
        // client hears of it.
        OnWebSocketClosed();
    }
}

void WebSocketTransport::OnWebSocketConnected() {
    if (_started) {
        _connected = true;
        _logger.Trace("OnWebSocketConnected");
        RaiseOpened();
    }
}

void WebSocketTransport::OnWebSocketClosed() {
    // A failed ping and the socket itself may both report the end of one connection. The exchange
    // on _closed lets the first through, and after Disconnect neither passes.
    if (!_started || _closed.exchange(true)) {
        return;
    }
    _logger.Trace("OnWebSocketClosed");
    _loggedIn = false;
    // Only an attempt that never opened moves on to the next URL; one that did open keeps its URL
    // for the next attempt.
    if (!_connected) {
        _config->NextWebSocketUrl();
    }
    RaiseClosed();
}

void WebSocketTransport::ProcessWebSocketMessage(const Bytes& frame) {
    if (!Connected() || frame.size() < COMPRESSED_HEADER.size()) {
        return;
    }
    // Any frame of at least two bytes is a sign of life, even one that then proves unreadable, so
    // the check is called off before decoding.
    StopCheckConnection();
    _logger.Trace("ProcessWebSocketMessage");
    if (auto message = ReadMessage(frame)) {
        RaiseMessage(std::move(*message));
    }
    ResetHeartbeatTimer();
}

std::optional<QuorinObject> WebSocketTransport::ReadMessage(std::span<const std::uint8_t> frame) {
    // A frame AA BB followed by 50 bytes gives those 50 bytes to be inflated. Any other frame is
    // parsed whole, from its first byte.
    const bool compressed = std::ranges::equal(frame | std::views::take(COMPRESSED_HEADER.size()), COMPRESSED_HEADER);
    return Decode(frame.subspan(compressed ? COMPRESSED_HEADER.size() : 0), compressed);
}

void WebSocketTransport::SendMessage(QuorinObject message) {
    Enqueue(std::move(message));
}

void WebSocketTransport::SendBatch(std::vector<QuorinObject> messages) {
    if (!messages.empty()) {
        Enqueue(std::move(messages));
    }
}

void WebSocketTransport::Enqueue(Outgoing outgoing) {
    Post([this, outgoing = std::move(outgoing)]() mutable {
        _sendQueue.push_back(std::move(outgoing));
        // While the loop runs, a later pass picks the item up. Otherwise the first pass runs right
        // here, so a message after a quiet spell leaves without delay.
        if (!_sendTaskRunning) {
            SendTask();
        }
    });
}

/// One pass. The loop rests while there is nothing to send.
void WebSocketTransport::SendTask() {
    _sendTaskRunning = Connected() && !_sendQueue.empty();
    // Without a connection the queue is emptied, not kept: what is submitted before the socket
    // opens is lost.
    if (!_sendTaskRunning) {
        return _sendQueue.clear();
    }
    try {
        std::array<bool, std::variant_size_v<Outgoing>> sentKind{};
        // The pass ends at the first item whose kind it has already sent, which keeps the order.
        // From message, batch, message it sends the first two, and the last waits for the next
        // pass; from message, message, batch it sends only the first.
        while (!_sendQueue.empty() && !std::exchange(sentKind[_sendQueue.front().index()], true)) {
            const Outgoing next = std::move(_sendQueue.front());
            _sendQueue.pop_front();
            const auto* batch = std::get_if<Batch>(&next);
            batch ? DoSendBatch(*batch) : DoSendRequest(std::get<QuorinObject>(next));
        }
        // Scheduled even when the queue is now empty, so that items arriving within the pause keep
        // the pace. A pass that finds nothing ends the loop.
        PostAfter(_timing.sendPass, _sendTaskCancellation.get_token(), [this] { SendTask(); });
    } catch (const std::exception&) {
        _logger.Trace("SendTask Exception: {}", LogUtil::GetReducedException(std::current_exception()));
        _analytics->TrackError("WebSocket SendTask error", std::current_exception());
        // Drops the rest of the queue as well. The next Enqueue starts the loop again.
        StopSendTask();
    }
}

void WebSocketTransport::StopSendTask() {
    StopCheckConnection();
    Cancel(_sendTaskCancellation);
    _sendTaskRunning = false;
    _sendQueue.clear();
}

void WebSocketTransport::DoSendRequest(const QuorinObject& message) {
    _webSocket->SendRequest(SerializeMessage(message));
    // The message has already left the queue, so this looks at later ones only. Of two queued
    // messages just the second starts the check, and batches never do.
    if (std::ranges::all_of(_sendQueue, [](const Outgoing& later) { return std::holds_alternative<Batch>(later); })) {
        StartCheckConnection();
    }
}

// The frame is the header, then for each item three bytes of length and its bytes. Items of 5 and
// 300 bytes give 2 + 8 + 303 = 313 bytes. Each item is compressed or not on its own, with its own
// header.
void WebSocketTransport::DoSendBatch(const Batch& messages) {
    Bytes frame(BATCH_HEADER.begin(), BATCH_HEADER.end());
    for (const QuorinObject& message : messages) {
        const Bytes item = SerializeMessage(message);
        if (item.size() > MaxBatchItemSize) {
            _logger.Error("DoSendBatch - An item of {} bytes is too long for a batch and was not sent", item.size());
            continue;
        }
        const std::size_t start = frame.size();
        frame.resize(start + ItemLengthSize);
        BytesUtil::WriteInt3(frame, start, static_cast<std::int32_t>(item.size()));
        frame.insert(frame.end(), item.begin(), item.end());
    }
    // When every item was too long only the header is left, and nothing is sent.
    if (frame.size() > BATCH_HEADER.size()) {
        _webSocket->SendRequest(std::move(frame));
    }
}

Bytes WebSocketTransport::SerializeMessage(const QuorinObject& message) {
    const auto encoding = _messageSerializer.Serialize(message);
    if (!ShouldCompress(encoding.size())) {
        // A copy, because the serializer reuses its buffer for the next message.
        return {encoding.begin(), encoding.end()};
    }
    _logger.Trace("compress message");
    Bytes frame = QuorinMessageCompressor::Compress(encoding);
    frame.insert(frame.begin(), COMPRESSED_HEADER.begin(), COMPRESSED_HEADER.end());
    return frame;
}

void WebSocketTransport::StartCheckConnection() {
    if (_loggedIn) {
        // Restarts the wait, so the silence is measured from the latest request.
        StopCheckConnection();
        PostAfter(_timing.checkConnectionTimeout, _checkConnectionCancellation.get_token(),
                  [this] { CheckConnectionTask(); });
    }
}

void WebSocketTransport::StopCheckConnection() {
    Cancel(_checkConnectionCancellation);
    _badConnection = false;
}

void WebSocketTransport::CheckConnectionTask() {
    if (!Connected()) {
        return;
    }
    _badConnection = true;
    _logger.Trace("CheckConnectionTask - Bad connection detected");
    // A socket that pings by itself answers false at once, so with it the silence alone counts as
    // a closure.
    _webSocket->Ping(OnStrand<bool>([this](bool pong) {
        if (pong) {
            _badConnection = false;
            return _logger.Trace("CheckConnectionTask - pong received");
        }
        _logger.Trace("CheckConnectionTask - pong NOT received");
        if (Connected()) {
            _logger.Trace("CheckConnectionTask - Disconnect detected");
            OnWebSocketClosed();
        }
    }));
}

void WebSocketTransport::SetLoggedIn(bool loggedIn) {
    if (_loggedIn.exchange(loggedIn) != loggedIn && loggedIn) {
        Post([this] { UpdateHeartbeat(); });
    }
}

void WebSocketTransport::SetHeartbeatEnabled(bool enabled) {
    if (_heartbeatEnabled.exchange(enabled) != enabled) {
        Post([this] { UpdateHeartbeat(); });
    }
}

/// Stops the heartbeat, and starts it afresh if it is wanted.
void WebSocketTransport::UpdateHeartbeat() {
    // Cancelling first ensures that two chains of passes never run side by side.
    Cancel(_heartbeatCancellation);
    if (!_loggedIn || !_heartbeatEnabled) {
        return;
    }
    if (_webSocket->AutoPing()) {
        _heartbeatEnabled = false;
        return;
    }
    // The clock's epoch counts as past, so the first pass pings at once.
    _heartbeatTrigger = {};
    _heartbeatPingPending = _heartbeatPingForced = false;
    HeartbeatTask();
}

/// One pass. The heartbeat keeps the connection alive and measures it, but never closes it.
void WebSocketTransport::HeartbeatTask() {
    if (!Connected()) {
        return;
    }
    // The ping of an earlier pass is still unanswered. This pass only notes that, and the next one
    // pings again whatever the trigger says. With passes 5 seconds apart and no answer at all,
    // pings go out at 0, 10 and 20 seconds.
    if (std::exchange(_heartbeatPingPending, false)) {
        _heartbeatPingForced = true;
    } else if (_heartbeatPingForced || Clock::now() >= _heartbeatTrigger) {
        _heartbeatPingPending = true;
        _webSocket->Ping(OnStrand<bool>([this, sent = Clock::now()](bool pong) {
            _heartbeatPingPending = _heartbeatPingForced = false;
            // A missing pong is recorded as a time of zero.
            const Engine::Seconds time = pong ? Clock::now() - sent : Clock::duration::zero();
            _analytics->PingTime = time;
            pong ? _logger.Trace("Heartbeat pong {:.1f} ms", Milliseconds(time))
                 : _logger.Trace("Heartbeat pong NOT RECEIVED");
        }));
        ResetHeartbeatTimer();
        _logger.Trace("Heartbeat ping");
    }
    PostAfter(_timing.heartbeatTaskDelay, _heartbeatCancellation.get_token(), [this] { HeartbeatTask(); });
}

void WebSocketTransport::ResetHeartbeatTimer() {
    _heartbeatTrigger = Clock::now() + _timing.heartbeatInterval;
}

} // namespace Corvane::Quorin
