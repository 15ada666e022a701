/*
 * Tests how a WebSocket connection fails, ends or is refused, with servers on the local machine.
 * The fixture keeps a listener that accepts connections without answering, which holds a client in
 * its handshake for as long as a test needs. The sockets report through callbacks while the test
 * thread blocks on futures, so the promises and flags that a callback uses are declared before the
 * socket and outlive it.
 */
#include "engine/net/WebSocket.h"

#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "server/backend/Backend.h"
#include "server/backend/WebSocketListener.h"
#include "server/site/HttpsListener.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <future>

namespace Engine {
namespace {

using Cause = WebSocket::Closure::Cause;

/// The traffic of an open connection is tested with the backend client, against the local server.
class WebSocketTest : public Testing::EngineTest {
protected:
    WebSocketTest() : EngineTest(Packed::Empty) {}

    // Blocks until closed is called, without running frames, so the call has to come from another
    // thread. A second call would make set_value throw, as a promise takes one value.
    static Cause WhyConnectingFails(const std::string& url, std::chrono::milliseconds timeout = 60s) {
        std::promise<Cause> cause;
        const WebSocket socket({.url = url, .connectTimeout = timeout},
                               {.closed = [&](const WebSocket::Closure& closure) { cause.set_value(closure.cause); }});
        return cause.get_future().get();
    }

    Testing::TempFolder _certificates;
    /// It takes connections but is never started, so it does not answer them.
    LocalServer::HttpsListener _silent{LocalServer::Certificates::In(_certificates.Path())};
    // Port 0 lets the system choose a free one, which Listen returns, so this must be declared
    // after the listener. The capitals show that the scheme is taken in either case.
    std::string _silentUrl = fmt::format("WSS://127.0.0.1:{}", _silent.Listen(0));
};

TEST_F(WebSocketTest, GivesUpOnAServerThatIsAbsentSilentOrOutOfReach) {
    EXPECT_EQ(WhyConnectingFails("wss://127.0.0.1:1/"), Cause::ConnectFailed);
    EXPECT_EQ(WhyConnectingFails(_silentUrl, 50ms), Cause::ConnectTimedOut);
    // The same address now fails as unreachable instead of running into its timeout.
    Device::SetReachability(Reachability::NotReachable);
    EXPECT_EQ(WhyConnectingFails(_silentUrl), Cause::ConnectFailed);
}

TEST_F(WebSocketTest, SaysNothingOnceDestroyedDuringItsHandshake) {
    std::atomic<bool> destroyed = false;
    {
        const WebSocket socket({.url = _silentUrl, .connectTimeout = 20ms},
                               {.closed = [&](const auto&) { EXPECT_FALSE(destroyed); }});
    }
    destroyed = true;
    // This attempt lasts 50 ms, longer than the 20 ms of the destroyed socket, so a late call from
    // that one would still be caught.
    EXPECT_EQ(WhyConnectingFails(_silentUrl, 50ms), Cause::ConnectTimedOut);
}

TEST_F(WebSocketTest, APingToAStalledServerEndsWithoutAPong) {
    std::promise<void> opened, stalled, resumed;
    std::promise<bool> pong;
    LocalServer::Backend backend(_certificates / "requests.jsonl", {});
    backend.Script("server.ping", [&](LocalServer::Call&) {
        // Tells the test that the server is stuck, then holds it there until the test lets go.
        stalled.set_value();
        resumed.get_future().wait();
        return LocalServer::Backend::NoReply;
    });
    const auto certificates = LocalServer::Certificates::In(_certificates.Path());
    const LocalServer::WebSocketListener server(backend, 0, certificates);
    // Must be set before the socket is made, or the client would not accept the server's
    // certificate.
    Settings::Set("net.trustedCa", certificates.authority.string());

    WebSocket socket(
        {.url = fmt::format("wss://127.0.0.1:{}", server.Port()), .connectTimeout = 60s, .pongTimeout = 50ms},
        {.opened = [&] { opened.set_value(); }, .closed = [](const auto&) {}});
    ASSERT_EQ(opened.get_future().wait_for(60s), std::future_status::ready);
    socket.Send(LocalServer::EncodeMessagePack({{"t", "server.ping"}}));
    // The ping must wait for the stall; sent earlier, it could still be answered.
    stalled.get_future().wait();
    socket.Ping([&](bool answered) { pong.set_value(answered); });
    EXPECT_FALSE(pong.get_future().get());
    // Without this the handler would still be waiting when the server and the backend are
    // destroyed.
    resumed.set_value();
}

TEST_F(WebSocketTest, RefusesAddressesThatAreNotSecureOrCouldForgeAHeader) {
    // A line break in the path would end the request line and let the rest pass for a header. The
    // constructor itself throws, so no callback is needed.
    for (const char* url : {"ws://127.0.0.1/", "https://127.0.0.1/", "wss://", "wss://:80/", "wss://a/\r\nX: y", ""}) {
        EXPECT_THROW(WebSocket({.url = url}, {}), std::invalid_argument) << url;
    }
}

} // namespace
} // namespace Engine
