/*
 * Drives a KcpConnection against a FakeKcpServer in the same process, with a clock that moves only
 * when a test moves it. The connection sends into the server's KCP engine, and the server's
 * replies wait in a queue until the next Tick of the connection reads them. The fixture collects
 * delivered frames and counts disconnects, while Heard drains what the client has sent, so each
 * check sees only the messages since the last one. Timeouts are therefore exact to the tick.
 */
#include "backend/client/kcp/KcpConnection.h"

#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/kcp/FakeKcpServer.h"

namespace Corvane::Quorin {
namespace {

using enum KcpHeader;
using testing::ElementsAre;
using testing::IsEmpty;

class KcpConnectionTest : public BackendClientTest {
protected:
    // An answered connection is ready before each test body, and its handshake has already been
    // taken out of the server's queue.
    KcpConnectionTest() { Connect(); }

    /// Starts over with a new connection, which the server has answered unless told not to.
    void Connect(bool answered = true) {
        // The server has to exist before the connection, which takes its socket from it. Frames
        // are not cleared here, so a test that reconnects sees those of all its connections.
        _server = std::make_shared<FakeKcpServer>();
        _connection.emplace(_server->MakeSocket(), [this] { return _now; });
        _disconnects = 0;
        _connection->OnAuthenticated = [] {};
        _connection->OnDisconnected = [this] { ++_disconnects; };
        _connection->OnData = [this](auto frame, KcpChannel, bool compressed) {
            _frames.emplace_back(Bytes(frame.begin(), frame.end()), compressed);
        };
        _connection->Connect("host", 1, 3000ms, 5000ms);
        ASSERT_THAT(_server->Heard(), ElementsAre(Message(Handshake)));
        if (answered) {
            // The answer only waits in the queue until Tick reads it, and that is what makes
            // Connected true.
            _server->Say(Message(Handshake));
            _connection->Tick();
        }
        ASSERT_EQ(_connection->Connected(), answered);
    }

    void Tick(std::chrono::milliseconds after = 100ms) {
        _now += after;
        _connection->Tick();
    }

    std::chrono::milliseconds TickUntilDisconnected() {
        const auto start = _now;
        // The limit of one hour of fake time ends the loop if the connection never gives up.
        while (_disconnects == 0 && _now < start + 1h) {
            Tick();
        }
        return _now - start;
    }

    std::chrono::milliseconds _now = 5h;
    std::shared_ptr<FakeKcpServer> _server;
    std::optional<KcpConnection> _connection;
    std::vector<std::pair<Bytes, bool>> _frames;
    int _disconnects = 0;
};

TEST_F(KcpConnectionTest, CutsLongFramesIntoChunksAndRefusesMoreThan255) {
    // A Data message carries at most 1175 bytes and a chunk 1171, after its id, index and count.
    // So 1176 splits into 1171 and 5, and 2342 into exactly two full chunks. The third size would
    // need 256 chunks, one more than fits the count byte; it is refused whole and uses up no id,
    // as the next frame has id 2.
    for (const std::size_t size : {1175, 1176, 255 * 1171 + 1, 2342}) {
        _connection->SendData(Bytes(size, 9), KcpChannel::Reliable);
    }
    Tick();
    EXPECT_THAT(_server->Heard(),
                ElementsAre(Message(Data, Bytes(1175, 9)), Message(Chunk, Bytes{1, 0, 2} + Bytes(1171, 9)),
                            Message(Chunk, Bytes{1, 1, 2} + Bytes(5, 9)),
                            Message(Chunk, Bytes{2, 0, 2} + Bytes(1171, 9)),
                            Message(Chunk, Bytes{2, 1, 2} + Bytes(1171, 9))));
    EXPECT_THAT(Logged().Errors(), ElementsAre(testing::HasSubstr("more than 255 chunks")));
}

TEST_F(KcpConnectionTest, PacksBatchesInOrderAndSendsAnOversizedItemAsAFrame) {
    const Bytes small(500, 4);
    // Each item in a batch has a three-byte prefix that starts with its length, low byte first:
    // 0xF4, 0x01 is 500. Two such items take 1006 bytes and a third would make 1509, over the
    // limit of 1175, so it starts a new batch.
    const Bytes packed = Bytes{0xF4, 0x01, 0} + small;
    // With its prefix this item fills a batch exactly: 1172 + 3 = 1175. The item of 1173 bytes is
    // one too long and leaves as a frame, but still between its neighbours, so the order holds.
    const Bytes largest(1172, 4);
    _connection->SendBatchReliable(std::vector{small, small, small, Bytes(1173, 6), largest});
    Tick();
    // The lone item gains a length of 1172 + 4, and with it outgrows one message.
    EXPECT_THAT(_server->Heard(), ElementsAre(Message(Batch, packed + packed), Message(Batch, packed),
                                              Message(Chunk, Bytes{1, 0, 2, 6, 0x98, 0x04, 0, 0} + Bytes(1166, 6)),
                                              Message(Chunk, Bytes{1, 1, 2} + Bytes(6, 6)),
                                              Message(Batch, Bytes{0x94, 0x04, 0} + largest)));
}

TEST_F(KcpConnectionTest, JoinsTheServersChunksIntoAFrameAndPassesOverWhatIsHarmless) {
    // The two halves of frame 7 enclose a complete frame 8, which shows that chunks are gathered
    // by id. An empty message and a batch from the server are ignored rather than treated as a
    // breach.
    _server->Say(Message(CompressedChunk, Bytes{7, 0, 2} + Bytes(1171, 1)));
    _server->Say({});
    _server->Say(Message(Batch, {1, 0, 0, 4}));
    _server->Say(Message(Chunk, {8, 0, 1, 3}));
    _server->Say(Message(CompressedChunk, Bytes{7, 1, 2} + Bytes(1171, 2)));
    // The first byte names the channel. Only {2, 200} carries a usable payload, and it is
    // delivered first although it was sent last, because it does not pass through KCP.
    for (const Bytes& datagram : {Bytes{2}, Bytes{9, 9}, Bytes{1, 9}, Bytes{2, 200}}) {
        _server->SendDatagram(datagram);
    }
    Tick();
    // A joined frame is given the header 5 and a four-byte length, low byte first: 0x26, 0x09 is
    // 2342, or twice 1171.
    EXPECT_THAT(_frames, ElementsAre(std::pair(Bytes{200}, false), std::pair(Bytes{5, 1, 0, 0, 0, 3}, false),
                                     std::pair(Bytes{5, 0x26, 0x09, 0, 0} + Bytes(1171, 1) + Bytes(1171, 2), true)));
    EXPECT_TRUE(_connection->Connected());
}

TEST_F(KcpConnectionTest, DisconnectsOnceFromAServerThatBreaksTheProtocol) {
    struct Case {
        bool answered;
        std::vector<Bytes> messages;
        const char* warning;
    };
    // The largest content a chunk may have. One byte more still fits the message limit, as 1 + 3 +
    // 1172 = 1176, so the last case can only fail on the chunk's own limit.
    const Bytes part(1171);
    for (const Case& test : std::vector<Case>{
             {false, {Message(Data, {5})}, "invalid header Data while Connected"},
             {true, {Message(Handshake)}, "invalid header Handshake while Authenticated"},
             {true, {Message(Data)}, "empty Data message"},
             {true, {Message(Data, Bytes(1176))}, "allocation attack for msgSize 1177"},
             {true, {Message(Chunk, {1, 0, 1})}, "empty Chunk message"},
             {true, {Message(Chunk, {1, 0, 0, 9})}, "invalid chunk 0 of 0"},
             {true, {Message(Chunk, {1, 2, 2, 9})}, "invalid chunk 2 of 2"},
             {true, {Message(Chunk, Bytes{1, 0, 2} + part), Message(Chunk, {1, 8, 9, 9})}, "invalid chunk 8 of 9"},
             {true, {Message(Chunk, Bytes{1, 0, 1, 9} + part)}, "with 1172 bytes"},
         }) {
        SCOPED_TRACE(test.warning);
        Connect(test.answered);
        for (const Bytes& message : test.messages) {
            _server->Say(message);
        }
        // A valid message after the breach must not be delivered, and the explicit Disconnect
        // below must neither raise the event nor send the message a second time.
        _server->Say(Message(Data, {5}));
        Tick();
        _connection->Disconnect();
        EXPECT_EQ(_disconnects, 1);
        EXPECT_TRUE(Logged().Contains(test.warning));
        EXPECT_THAT(_server->Heard(), ElementsAre(Message(Disconnect)));
        EXPECT_THAT(_frames, IsEmpty());
    }
}

TEST_F(KcpConnectionTest, GivesUpOnASilentServerButNotAfterASuspension) {
    // Silence must exceed the timeout of 3000ms, so the tick at exactly 3000ms still passes and
    // the next one disconnects. The handshake limit below already ends the attempt at 5000ms.
    EXPECT_EQ(TickUntilDisconnected(), 3100ms);
    EXPECT_THAT(_server->Heard(), ElementsAre(Message(Ping), Message(Ping), Message(Ping), Message(Disconnect)));

    Connect(false);
    EXPECT_EQ(TickUntilDisconnected(), 5000ms);

    // As a server does that still holds a killed run's connection from the same address: it takes the handshake and
    // the pings for repeats, and acknowledges them.
    Connect(false);
    const auto start = _now;
    while (_disconnects == 0 && _now < start + 1h) {
        _server->Acknowledge();
        Tick();
    }
    EXPECT_EQ(_now - start, 5000ms);
    EXPECT_TRUE(Logged().Contains("the handshake had no answer within 5000ms"));

    Connect();
    // A single long gap between two ticks is treated as a suspension of the program, not as
    // silence of the server. 297s is survived and 298s is not. The ping time runs from this tick
    // to the one that reads the answer, 40ms later.
    Tick(297s);
    _server->Say(Message(Ping));
    Tick(40ms);
    EXPECT_TRUE(_connection->Connected());
    EXPECT_EQ(_connection->PingTime(), 40ms);
    Tick(298s);
    EXPECT_EQ(_disconnects, 1);
}

TEST_F(KcpConnectionTest, GivesUpOnALinkThatTakesNothingOrCannotKeepUp) {
    while (_disconnects == 0 && _now < 6h) {
        _server->SendDatagram({2}); // A sign of life that acknowledges nothing.
        Tick();
    }
    EXPECT_TRUE(Logged().Contains("dead_link detected: a message was retransmitted 40 times"));

    Connect();
    // Reaching 10000 queued messages is already too many. The queue is then dropped, so the server
    // hears nothing but the Disconnect.
    for (int i = 0; i < 10'000; ++i) {
        _connection->SendData(Bytes{4}, KcpChannel::Reliable);
    }
    Tick();
    EXPECT_TRUE(Logged().Contains("Queue total 10000>10000"));
    EXPECT_THAT(_server->Heard(), ElementsAre(Message(Disconnect)));
}

} // namespace
} // namespace Corvane::Quorin
