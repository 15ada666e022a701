/*
 * Checks how WebSocketTransport frames outgoing messages, unpacks incoming ones and decides that a
 * connection is dead, with a fake socket in place of the network. A test calls the fixture's
 * Connect first, which builds the transport around a socket and waits for the probe to see an
 * opening or a closure. Outgoing bytes are then read from the fake's Sent; incoming ones are put
 * in through ProcessMessage and come out at the probe. Results are awaited in real time, since
 * they may come later than the call that causes them.
 */
#include "backend/client/websocket/WebSocketTransport.h"

#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/backend/client/transport/TransportProbe.h"
#include "tests/backend/client/transport/WireBytes.h"

namespace Corvane::Quorin {
namespace {

using testing::ElementsAre;

/// Opens at once, and keeps what is sent.
class FakeWebSocket : public WebSocketWrapper {
public:
    std::string_view Name() const override { return "FakeWebSocket"; }
    bool AutoPing() const override { return autoPing; }
    bool IsConnected() const override { return true; }
    void Connect(const std::string&) override { OnConnectionOpened(); }
    void Disconnect() override {}
    void SendRequest(Bytes bytes) override {
        const std::scoped_lock lock(_mutex);
        _sent.push_back(std::move(bytes));
    }
    void SendRequest(std::span<const std::uint8_t> data) override { SendRequest(Bytes(data.begin(), data.end())); }
    // The callback runs before the count goes up, so a test that sees the new count knows that the
    // transport has already had the answer.
    void Ping(std::function<void(bool)> callback) override {
        callback(answersPings);
        ++pings;
    }

    // Returns a copy made under the lock, so a matcher can go through it while the transport goes
    // on sending.
    std::vector<Bytes> Sent() const {
        const std::scoped_lock lock(_mutex);
        return _sent;
    }

    bool autoPing = false;
    std::atomic<bool> answersPings = true;
    // Starts at zero without an initializer, because std::atomic value-initializes from C++20 on.
    std::atomic<int> pings;

private:
    mutable std::mutex _mutex;
    std::vector<Bytes> _sent;
};

class WebSocketTransportTest : public BackendClientTest {
protected:
    // The fake ignores the address it is given, so even the first one opens. Which of the two the
    // configuration returns later shows whether the transport moved on.
    WebSocketTransportTest() { _config->ServerWebSocketUrls = {"not a URL", "wss://second/"}; }

    // May be called again in one test, which replaces both transport and probe. The wait ends on a
    // closure too, so a failing connect can be tested the same way.
    void Connect(std::shared_ptr<WebSocketWrapper> socket, WebSocketTiming timing = {}) {
        _transport = std::make_shared<WebSocketTransport>(_config, _analytics, std::move(socket), timing);
        _probe = TransportProbe::AttachTo(*_transport);
        _transport->Connect();
        ASSERT_TRUE(RunInRealTimeUntil([this] { return _probe->opened + _probe->closed > 0; }));
    }

    std::shared_ptr<QuorinConfig> _config = std::make_shared<QuorinConfig>(0);
    std::shared_ptr<QuorinAnalyticsTracker> _analytics = QuorinServices::Analytics().GetTracker(0);
    std::shared_ptr<FakeWebSocket> _socket = std::make_shared<FakeWebSocket>();
    std::shared_ptr<WebSocketTransport> _transport;
    std::shared_ptr<TransportProbe> _probe;
};

TEST_F(WebSocketTransportTest, FramesMessagesAndBatchesInTheOrderOfSubmission) {
    // By the length fields expected below, item 1 takes 5 bytes and item 25 takes 29, one under
    // this limit. Item 26 is the first to be compressed, alone as well as in a batch.
    _config->MinMessageBytesToCompress = 30;
    Connect(_socket);
    _transport->SendBatch({Envelope(1)});
    _transport->SendBatch({});
    _transport->SendBatch({Envelope(25), Envelope(26)});
    _transport->SendMessage(Envelope(2));
    _transport->SendMessage(Envelope(26));
    // Five submissions make four frames, as the empty batch sends nothing.
    ASSERT_TRUE(RunInRealTimeUntil([this] { return _socket->Sent().size() == 4; }));

    // 0xAA 0xBB leads a compressed message and 0xAA 0xBC a batch. In a batch each item follows its
    // length in three bytes, lowest first: 5 is written as 5, 0, 0.
    const Bytes compressed = Bytes{0xAA, 0xBB} + QuorinMessageCompressor::Compress(Encoded(26));
    EXPECT_THAT(_socket->Sent(), ElementsAre(Bytes{0xAA, 0xBC, 5, 0, 0} + Encoded(1),
                                             Bytes{0xAA, 0xBC, 29, 0, 0} + Encoded(25) +
                                                 Bytes{std::uint8_t(compressed.size()), 0, 0} + compressed,
                                             Encoded(2), compressed));
}

TEST_F(WebSocketTransportTest, LeavesOutOfABatchAnItemTooLongForItsLengthField) {
    // Compressed, the long item could shrink enough to fit its length field.
    _config->CompressionEnabled = false;
    Connect(_socket);
    // Three bytes count up to 16777215, and 1 << 24 is 16777216. The long item is dropped with an
    // error, and the rest of its batch still goes out.
    _transport->SendBatch({Envelope(1 << 24), Envelope(1)});
    ASSERT_TRUE(RunInRealTimeUntil([this] { return !_socket->Sent().empty(); }));
    EXPECT_THAT(_socket->Sent(), ElementsAre(Bytes{0xAA, 0xBC, 5, 0, 0} + Encoded(1)));
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::HasSubstr("too long for a batch")));
}

TEST_F(WebSocketTransportTest, DeliversOnlyEnvelopesAndNothingAfterTheClosure) {
    Connect(_socket);
    // Of these six frames the first, plain, and the last, compressed, are delivered. The batch and
    // the three unreadable frames are passed over without stopping what follows.
    for (const Bytes& frame : {Encoded(1), Bytes{0x80}, Bytes{0xAA, 0xBC, 5, 0, 0} + Encoded(1), Bytes{0xAA, 0xBB, 7},
                               Bytes{0x91, 1}, Bytes{0xAA, 0xBB} + QuorinMessageCompressor::Compress(Encoded(2))}) {
        _socket->ProcessMessage(frame);
    }
    _socket->OnConnectionClosed();
    // The repeated closure must not reach the probe a second time, and the frame after it must not
    // be delivered.
    _socket->OnConnectionClosed();
    _socket->ProcessMessage(Encoded(3));
    Quit();
    EXPECT_THAT(_probe->Messages(), ElementsAre(Envelope(1), Envelope(2)));
    EXPECT_EQ(_probe->closed, 1);
    EXPECT_EQ(_config->GetWebSocketUrl(), "not a URL") << "an address that opened is kept";
}

TEST_F(WebSocketTransportTest, AConnectThatThrowsIsReportedAsAClosureAndMovesToTheNextAddress) {
    Connect(nullptr);
    EXPECT_EQ(_probe->closed, 1);
    EXPECT_EQ(_config->GetWebSocketUrl(), "wss://second/");
}

TEST_F(WebSocketTransportTest, SilenceAfterARequestClosesTheConnectionUnlessAPongComes) {
    // With the heartbeat off, the pings counted here come from the check that follows a request.
    Connect(_socket, {.checkConnectionTimeout = 1ms});
    _transport->SetHeartbeatEnabled(false);
    _transport->SetLoggedIn(true);
    _transport->SendMessage(Envelope(1));
    ASSERT_TRUE(RunInRealTimeUntil([this] { return _socket->pings == 1 && !_transport->BadConnection(); }));
    EXPECT_TRUE(_transport->Connected());

    // The same silence now gets no pong, so the connection closes. The bad state outlasts the
    // closure until Disconnect clears it.
    _socket->answersPings = false;
    _transport->SendMessage(Envelope(1));
    ASSERT_TRUE(RunInRealTimeUntil([this] { return _probe->closed == 1; }));
    EXPECT_TRUE(_transport->BadConnection());
    _transport->Disconnect();
    EXPECT_FALSE(_transport->BadConnection() || _transport->Started());
}

TEST_F(WebSocketTransportTest, TheHeartbeatMeasuresButNeverClosesAndYieldsToASocketThatPingsItself) {
    Connect(_socket, {.heartbeatInterval = 1ms, .heartbeatTaskDelay = 2ms});
    _transport->SetLoggedIn(true);
    ASSERT_TRUE(RunInRealTimeUntil([this] { return _analytics->PingTime.load() > 0s; }));
    _socket->answersPings = false;
    // A ping under way when the flag changed may still have been answered. Waiting for three more
    // makes sure that an unanswered one has been handled.
    ASSERT_TRUE(RunInRealTimeUntil([this, pings = _socket->pings + 3] { return _socket->pings >= pings; }));
    EXPECT_EQ(_analytics->PingTime.load(), 0s);
    EXPECT_TRUE(_transport->Connected());

    // With autoPing set the transport turns its own heartbeat off, and so this socket is never
    // asked for a ping.
    const auto selfPinging = std::make_shared<FakeWebSocket>();
    selfPinging->autoPing = true;
    Connect(selfPinging);
    _transport->SetLoggedIn(true);
    ASSERT_TRUE(RunInRealTimeUntil([this] { return !_transport->HeartbeatEnabled(); }));
    EXPECT_EQ(selfPinging->pings, 0);
}

} // namespace
} // namespace Corvane::Quorin
