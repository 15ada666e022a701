#include "backend/client/core/QuorinClient.h"

#include "engine/core/Time.h"
#include "tests/backend/client/BackendClientTest.h"
#include "tests/backend/client/FakeTransport.h"

#include <thread>

namespace Corvane::Quorin {
namespace {

using namespace testing;
using enum TransportProtocol;
using Names = std::vector<std::string>;

class QuorinClientTest : public BackendClientTest {
protected:
    QuorinClientTest() {
        _config->InitializeDefault({"game", "secret-key"});
        _config->DebugId.clear();
        _client->ConnectionOpened.Add(&_owner, [this] { _heard.emplace_back("opened"); });
        _client->ConnectionDisrupted.Add(&_owner, [this] { _heard.emplace_back("disrupted"); });
        _client->ConnectionClosed.Add(&_owner, [this] { _heard.emplace_back("closed"); });
        _client->UdpConnectionFailed.Add(&_owner, [this] { _heard.emplace_back("udp failed"); });
        _client->LoginSucceeded.Add(&_owner, [this] { _heard.emplace_back("logged in"); });
        _client->LoginFailed.Add(&_owner, [this](const std::string& code) { _heard.push_back(code); });
        _client->MessageReceived.Add(&_owner, [this](const std::string& type, auto&&...) { _heard.push_back(type); });
    }

    FakeTransport& Wire() { return _transports.Latest(); }

    /// The events since the last call.
    Names Heard() {
        Step(2);
        return std::exchange(_heard, {});
    }

    void Connect() {
        _client->Connect();
        Wire().Open();
        EXPECT_EQ(Heard(), Names{"opened"});
    }

    std::string LastSent() { return Wire().sent.at(Wire().sent.size() - 1).ToJSONString(); }

    Engine::Owner _owner;
    Names _heard;
    FakeTransports _transports;
    std::shared_ptr<QuorinConfig> _config = std::make_shared<QuorinConfig>(0);
    std::shared_ptr<QuorinClient> _client =
        std::make_shared<QuorinClient>(_config, _transports.Order({Kcp, WebSocket, Http}));
};

TEST_F(QuorinClientTest, TriesEachTransportUntilNoneIsLeft) {
    _client->Connect();
    _client->Connect();
    std::jthread([&] { Wire().Close(); }).join();
    EXPECT_EQ(Heard(), (Names{"udp failed", "disrupted"}));

    Wire().Open();
    EXPECT_TRUE(_client->WebSocketConnected());
    Wire().Close();
    EXPECT_EQ(Heard(), (Names{"opened", "disrupted"}));

    EXPECT_EQ(_client->GetTransportInfo().Protocol, Http);
    Wire().Close();
    EXPECT_EQ(Heard(), (Names{"disrupted", "closed"}));
    EXPECT_THAT(_transports.made, SizeIs(3));
}

TEST_F(QuorinClientTest, DoesNotFallBackOnceTheServerHasAnswered) {
    Connect();
    Wire().Receive({{"t", "last.words"}});
    Wire().Close();
    EXPECT_EQ(Heard(), (Names{"last.words", "udp failed", "disrupted", "closed"}));
    EXPECT_THAT(_transports.made, SizeIs(1));
}

TEST_F(QuorinClientTest, IgnoresWhatADroppedTransportHadReported) {
    _client->Connect();
    Wire().Open();
    Wire().Receive({{"t", "user.login"}, {"errorCode", "ok"}});
    Wire().Close();
    _client->Disconnect();
    _client->Connect();
    EXPECT_EQ(Heard(), (Names{"udp failed", "disrupted", "closed"}));
    EXPECT_EQ(_client->GetTransportInfo().Protocol, Kcp);

    Wire().Open();
    _client.reset();
    EXPECT_FALSE(Wire().Started());
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(QuorinClientTest, NumbersRequestsAndSendsTheClientKeyUntilLoggedIn) {
    EXPECT_EQ(_client->SendRequest("too.early", std::nullopt), 0);
    Connect();
    EXPECT_EQ(_client->SendRequest("a.b", std::nullopt), 1);
    EXPECT_EQ(LastSent(), R"({"t":"a.b","id":1,"data":{"ckey":"secret-key"}})");

    Wire().Receive({{"t", "user.login"}, {"errorCode", "userOnline"}});
    Wire().Receive({{"t", "user.login"},
                    {"errorCode", "alreadyLoggedIn"},
                    {"data", QuorinObject{{"connectionID", "c1"}, {"token", "secret-token"}}}});
    Wire().Receive({{"t", "user.login"}, {"errorCode", "ok"}});
    EXPECT_EQ(Heard(), (Names{"userOnline", "user.login", "logged in", "user.login", "user.login"}));
    EXPECT_TRUE(_client->LoggedIn() && Wire().loggedIn);
    EXPECT_EQ(_client->ConnectionId(), "c1");

    _client->SendRequest("a.b", std::nullopt);
    EXPECT_EQ(LastSent(), R"({"t":"a.b","id":2})");
    _config->DebugId = "dbg";
    _client->SendRequest("a.b", QuorinObject{{"x", 1}});
    EXPECT_EQ(LastSent(), R"({"t":"a.b","data":{"x":1,"debugID":"dbg"},"id":3})");
    EXPECT_FALSE(Logged().Contains("secret"));

    _client->Disconnect();
    Step();
    _heard.clear();
    Connect();
    EXPECT_FALSE(_client->LoggedIn());
    EXPECT_EQ(_client->ConnectionId(), "");
    EXPECT_EQ(_client->SendRequest("a.b", std::nullopt), 4);
}

TEST_F(QuorinClientTest, BatchesByFivesWithTheClientKeyInTheFirst) {
    Connect();
    _client->SetBatchMode(true);
    for (int count = 0; count < 6; ++count) {
        _client->SendRequest("a.b", std::nullopt);
    }
    EXPECT_THAT(Wire().sent, SizeIs(5));
    _client->SetBatchMode(false);

    EXPECT_THAT(Wire().batchSizes, ElementsAre(5));
    ASSERT_THAT(Wire().sent, SizeIs(6));
    for (const int id : {1, 2, 5, 6}) {
        EXPECT_EQ(Wire().sent[id - 1]["id"], id);
        EXPECT_EQ(Wire().sent[id - 1].ContainsKey("data"), id == 1 || id == 6) << id;
    }
    EXPECT_FALSE(Logged().Contains("secret"));
}

TEST_F(QuorinClientTest, AcknowledgesEvenWhenAHandlerFails) {
    Connect();
    _client->MessageReceived.Add(&_owner, [](auto&&...) { throw std::runtime_error("broken"); });
    Wire().Receive({{"t", "gift"}, {"ackID", 0}});
    Wire().Receive({{"t", "gift"}, {"ackID", std::uint16_t{700}}});
    Step(2);
    EXPECT_THAT(Wire().sent, SizeIs(1));
    EXPECT_EQ(LastSent(), R"({"t":"ack.ack","data":{"ackID":700,"ckey":"secret-key"},"id":1})");
    EXPECT_EQ(_hub.errors, Names(2, "MessageReceived invocation error"));
}

TEST_F(QuorinClientTest, ReportsMissingAndMismatchedReplies) {
    Connect();
    for (const char* type : {"user.login", "answered", "mismatched", "lost"}) {
        _client->SendRequest(type, std::nullopt);
    }
    Wire().Receive({{"t", "answered"}, {"id", 2}});
    Wire().Receive({{"t", "other"}, {"id", 3}});

    // With long frames the seconds pass without waiting for them.
    for (int second = 1; second <= 6; ++second) {
        Clock().Advance(1s);
        Step();
        EXPECT_TRUE(second > 3 || _hub.Events("Response not found").empty());
    }
    ASSERT_THAT(_hub.events, SizeIs(2));
    EXPECT_EQ(_hub.Events("Wrong response type").at(0)["request_type"], "mismatched");
    EXPECT_EQ(_hub.Events("Response not found").at(0)["request_id"], 4);
    EXPECT_FALSE(Engine::RealTimeHold::Any());
}

} // namespace
} // namespace Corvane::Quorin
