// The wrapper that paces its messages, against the local server over a real socket.

#include "backend/client/websocket/WebSocketWrappers.h"
#include "engine/core/Settings.h"
#include "server/backend/Backend.h"
#include "server/backend/WebSocketListener.h"
#include "server/site/Certificates.h"
#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/transport/WireBytes.h"

#include <atomic>
#include <mutex>

namespace Corvane::Quorin {
namespace {

using Clock = std::chrono::steady_clock;
using LocalServer::Call;
using testing::ElementsAreArray;

/// The least time between the first and the last of ten messages at twenty a second, less what the main thread's
/// frames may take off it.
constexpr auto TenPacedMessages = 9 * WebSocketClientWrapper::MESSAGE_PAUSE - 50ms;

Bytes Message(std::size_t size, std::uint8_t seed) {
    Bytes message(size);
    for (std::size_t i = 0; i < size; ++i) {
        message[i] = static_cast<std::uint8_t>(seed + i * 7);
    }
    return message;
}

class WebSocketClientWrapperTest : public BackendClientTest {
protected:
    WebSocketClientWrapperTest() {
        Engine::Settings::Set("net.trustedCa", _certificates.authority.string());
        _socket.OnConnectionOpened = [this] { _opened = true; };
        _socket.OnConnectionClosed = [this] { _closed = true; };
        _socket.ProcessMessage = [this](Bytes message) {
            _received.push_back(std::move(message));
            _receivedAt.push_back(Clock::now());
        };
        _socket.Connect(fmt::format("wss://127.0.0.1:{}/", _server.Port()));
        EXPECT_TRUE(RunInRealTimeUntil([this] { return _opened; }));
    }

    static Bytes Request() { return LocalServer::EncodeMessagePack({{"t", "server.ping"}}); }

    /// Has the server answer the next request with these messages, all at once.
    void Answer(std::vector<Bytes> messages) {
        _backend.Script("server.ping", [messages = std::move(messages)](Call& call) {
            for (const Bytes& message : messages) {
                call.session.SendGarbage(message);
            }
            return LocalServer::Backend::NoReply;
        });
    }

    void WaitForMessages(std::size_t count) {
        EXPECT_TRUE(RunInRealTimeUntil([&] { return _received.size() >= count; }));
    }

    Testing::TempFolder _folder;
    LocalServer::Certificates _certificates = LocalServer::Certificates::In(_folder.Path());
    LocalServer::Backend _backend{_folder / "requests.jsonl", {}};
    LocalServer::WebSocketListener _server{_backend, 0, _certificates};
    WebSocketClientWrapper _socket{4096, 10240};
    bool _opened = false;
    bool _closed = false;
    std::vector<Bytes> _received;
    std::vector<Clock::time_point> _receivedAt;
};

TEST_F(WebSocketClientWrapperTest, PassesAtMostTwentyMessagesASecondEachWay) {
    std::mutex mutex;
    std::vector<Clock::time_point> arrivals;
    for (int i = 0; i < 10; ++i) {
        _backend.Script("server.ping", [&](Call&) {
            const std::scoped_lock lock(mutex);
            arrivals.push_back(Clock::now());
            return LocalServer::Backend::NoReply;
        });
    }
    for (int i = 0; i < 10; ++i) {
        _socket.SendRequest(Request());
    }
    ASSERT_TRUE(RunInRealTimeUntil([&] {
        const std::scoped_lock lock(mutex);
        return arrivals.size() == 10;
    }));
    EXPECT_GE(arrivals.back() - arrivals.front(), TenPacedMessages);

    std::vector<Bytes> burst;
    for (std::uint8_t i = 0; i < 10; ++i) {
        burst.push_back(Message(20, i));
    }
    Answer(burst);
    _socket.SendRequest(Request());
    WaitForMessages(burst.size());
    EXPECT_THAT(_received, ElementsAreArray(burst));
    EXPECT_GE(_receivedAt.back() - _receivedAt.front(), TenPacedMessages);
}

TEST_F(WebSocketClientWrapperTest, GathersTheConsecutivePartsOfALongMessageInABufferThatOnlyGrows) {
    EXPECT_EQ(_socket.MessageBufferSize(), 10240);
    const std::vector<Bytes> messages = {Message(10, 1), Message(30'000, 2), Message(5'000, 3)};
    Answer(messages);
    _socket.SendRequest(Request());
    WaitForMessages(messages.size());
    EXPECT_THAT(_received, ElementsAreArray(messages));
    EXPECT_EQ(_socket.MessageBufferSize(), 30'000);
    // A rest after each message, none between the parts of the second.
    ASSERT_TRUE(RunInRealTimeUntil([&] { return _socket.ReceiveRests() >= messages.size(); }));
    EXPECT_EQ(_socket.ReceiveRests(), messages.size());
}

TEST_F(WebSocketClientWrapperTest, SendsACopyOfOnlyTheSliceItIsGiven) {
    std::atomic<bool> served = false;
    _backend.Script("server.ping", [&](Call&) {
        served = true;
        return LocalServer::Backend::NoReply;
    });
    // The server closes the connection on a frame with a byte more or less, or with other bytes.
    const Bytes request = Request();
    Bytes array = Bytes{0xC1, 0xC1} + request + Bytes{0xC1};
    _socket.SendRequest(std::span(array).subspan(2, request.size()));
    std::ranges::fill(array, 0xC1);
    ASSERT_TRUE(RunInRealTimeUntil([&] { return served || _closed; }));
    EXPECT_TRUE(served);
}

} // namespace
} // namespace Corvane::Quorin
