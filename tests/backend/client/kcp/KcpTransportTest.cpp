/*
 * Runs KcpTransport with its own threads and timing, so the tests wait in real time for a
 * condition instead of moving a clock. Most give the transport a FakeKcpServer socket, compare the
 * bytes that reach the server and send back frames, whose decoded envelopes a TransportProbe
 * collects along with the open and close events. The others use real sockets and the address
 * lookup. The configuration holds two addresses so that a test can tell whether the transport
 * moved on to the second.
 */
#include "backend/client/kcp/KcpTransport.h"

#include "backend/client/kcp/UdpSocketWrapper.h"
#include "engine/core/Device.h"
#include "engine/core/ThreadPool.h"
#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/MessagePrinters.h"
#include "tests/backend/client/kcp/FakeKcpServer.h"
#include "tests/backend/client/transport/TransportProbe.h"

#include <array>
#include <future>

namespace Corvane::Quorin {
namespace {

using enum KcpHeader;
using testing::ElementsAre;

class KcpTransportTest : public BackendClientTest {
protected:
    KcpTransportTest() { _config->ServerUdpUrls = {{"127.0.0.1", 1}, {"127.0.0.1", 2}}; }

    void Make(std::unique_ptr<IDatagramSocket> socket) {
        _transport =
            std::make_shared<KcpTransport>(_config, QuorinServices::Analytics().GetTracker(0), std::move(socket));
        _probe = TransportProbe::AttachTo(*_transport);
    }

    void Open() {
        Make(_server->MakeSocket());
        // The handshake is queued before Connect, so the transport finds it as soon as it first
        // reads.
        _server->Say(Message(Handshake));
        _transport->Connect();
        ASSERT_TRUE(RunInRealTimeUntil([this] { return _probe->opened == 1; }));
    }

    std::shared_ptr<QuorinConfig> _config = std::make_shared<QuorinConfig>(0);
    std::shared_ptr<FakeKcpServer> _server = std::make_shared<FakeKcpServer>();
    std::shared_ptr<KcpTransport> _transport;
    std::shared_ptr<TransportProbe> _probe;
};

TEST_F(KcpTransportTest, FramesRequestsInTheOrderOfSubmissionAndCountsThePrefixTowardsCompression) {
    // The threshold falls between the two sizes. Encoded(20) has 24 bytes, which with the
    // five-byte frame prefix makes 29 and stays plain under header 4. Encoded(21) makes 30 and is
    // compressed under header 6.
    _config->MinMessageBytesToCompress = 30;
    Open();
    // A batch of two stays uncompressed whatever its size, while the batch of one below is sent as
    // an ordinary frame and can be compressed.
    _transport->SendBatch({Envelope(21), Envelope(1)});
    _transport->SendMessage(Envelope(20));
    _transport->SendBatch({Envelope(21)});
    // Disposing right after the sends must not lose them: they still go out, followed by the
    // Disconnect.
    _transport->Dispose();

    std::vector<Bytes> heard;
    ASSERT_TRUE(RunInRealTimeUntil([&] {
        // Heard empties the server's list, so the messages are gathered over several polls. Pings
        // are left out because their number depends on timing.
        std::ranges::remove_copy(_server->Heard(), std::back_inserter(heard), Message(Ping));
        return heard.size() == 5;
    }));
    const Bytes deflated = QuorinMessageCompressor::Compress(Encoded(21));
    EXPECT_THAT(heard, ElementsAre(Message(Handshake),
                                   Message(Batch, Bytes{26, 0, 0, 4} + Encoded(21) + Bytes{6, 0, 0, 4} + Encoded(1)),
                                   Message(Data, Bytes{4, 28, 0, 0, 0} + Encoded(20)),
                                   Message(Data, Bytes{6, std::uint8_t(deflated.size() + 4), 0, 0, 0} + deflated),
                                   Message(Disconnect)));
}

TEST_F(KcpTransportTest, DropsBadFramesAndDeliversTheRestInOrder) {
    Open();
    EXPECT_FALSE(_transport->ConnectionVerified());
    const Bytes deflated = QuorinMessageCompressor::Compress(Encoded(2));
    // Frames from the server state the length of the payload alone, 5 for Encoded(1), whereas the
    // client's own frames count four bytes more. Header 5 marks a plain payload and 7 a compressed
    // one. Only the first and the last frame are good, and the ones between must not close the
    // connection.
    for (const Bytes& frame : {
             Bytes{5, 5, 0, 0, 0} + Encoded(1) + Bytes{0xC1, 0xC1}, // Only the stated length is read.
             Bytes{5},
             Bytes{5, 6, 0, 0, 0} + Encoded(1),
             Bytes{5, 0xFF, 0xFF, 0xFF, 0xFF} + Encoded(1),
             Bytes{4, 5, 0, 0, 0} + Encoded(1),
             Bytes{5, 1, 0, 0, 0, 42},
             Bytes{7, 5, 0, 0, 0} + Encoded(1),
             Bytes{7, std::uint8_t(deflated.size()), 0, 0, 0} + deflated,
         }) {
        _server->Say(Message(Data, frame));
    }
    _server->Say(Message(Disconnect));
    ASSERT_TRUE(RunInRealTimeUntil([this] { return _probe->closed == 1; }));
    EXPECT_THAT(_probe->Messages(), ElementsAre(Envelope(1), Envelope(2)));
    EXPECT_EQ(Logged().Count("is greater than the buffer size"), 3);
    // The handshake alone did not verify the connection; a delivered message did. The transport
    // therefore stays on the first address even though the server closed it.
    EXPECT_TRUE(_transport->ConnectionVerified());
    EXPECT_EQ(_config->GetUdpAddress()->Port, 1);
}

TEST_F(KcpTransportTest, ReportsAFailedLookupOnceAndMovesToTheNextAddressEvenWhenDisposedInTheHandler) {
    Engine::Device::SetReachability(Engine::Reachability::NotReachable);
    Make(nullptr);
    const std::weak_ptr weak = _transport;
    // The handler owns the transport, and once _transport is handed over below, that is the last
    // reference the test holds. Resetting it inside the handler lets the transport go during its
    // own notification. The lambda is mutable because it changes its captured owner.
    _transport->ConnectionClosedHandler = [probe = _probe, owner = _transport](Transport& transport) mutable {
        transport.Dispose();
        owner.reset();
        ++probe->closed;
    };
    std::exchange(_transport, nullptr)->Connect();
    // An expired weak pointer proves that nothing, such as a pending callback, still holds the
    // transport.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return weak.expired(); }));
    EXPECT_EQ(_probe->closed, 1);
    EXPECT_EQ(_config->GetUdpAddress()->Port, 2);
}

TEST_F(KcpTransportTest, ASocketGoesToTheFirstAddressThatCanBeConnected) {
    const auto listener = Engine::UdpSocket::Listen(0);
    std::promise<Engine::UdpEndpoint> reachable;
    // The lookup reports through a callback, so the promise makes the test wait for the address.
    // Port 0 lets the system choose a free port for the listener.
    Engine::ResolveUdpHost("127.0.0.1", listener->Port(), [&](auto found) { reachable.set_value(found->at(0)); });
    // A default endpoint cannot be connected. Alone it yields no socket, and in front of a good
    // one it is passed over.
    const std::array addresses{Engine::UdpEndpoint(), reachable.get_future().get()};

    EXPECT_FALSE(UdpSocketWrapper::ConnectSocket(std::span(addresses).first(1)));
    EXPECT_TRUE(UdpSocketWrapper::ConnectSocket(addresses).value().Send(Bytes{1}));
    EXPECT_TRUE(listener->Poll(10s));
}

TEST_F(KcpTransportTest, ASocketDisposedDuringItsLookupNeverConnects) {
    const Engine::Strand strand;
    UdpSocketWrapper socket(strand);
    socket.OnConnected = socket.OnDisconnected = [] { ADD_FAILURE(); };
    // Both calls run in one task on the strand, so the result of the lookup can only arrive there
    // after Dispose. Join then waits for the work to finish before the socket is examined.
    strand.Post([&] {
        socket.Connect("127.0.0.1", 1);
        socket.Dispose();
    });
    Engine::ThreadPool::Join();
    EXPECT_FALSE(socket.Connected());
}

} // namespace
} // namespace Corvane::Quorin
