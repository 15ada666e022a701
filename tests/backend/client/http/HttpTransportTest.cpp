#include "backend/client/http/HttpTransport.h"

#include "engine/storage/Prefs.h"
#include "tests/backend/client/BackendClientTest.h"

namespace Corvane::Quorin {
namespace {

using namespace testing;

/// One request, which the test answers.
struct Exchange {
    std::string uri;
    std::string body;
    std::string token;
    std::string clientId;
    std::stop_token stop;
    Engine::Promise<HttpClientResponse> response;
};

using Exchanges = std::vector<Exchange>;

class ScriptedHttp final : public IHttpClient, public IHttpClientFactory {
public:
    explicit ScriptedHttp(std::shared_ptr<Exchanges> exchanges) : _exchanges(std::move(exchanges)) {}

    std::unique_ptr<IHttpClient> CreateHttpClient() override { return std::make_unique<ScriptedHttp>(_exchanges); }
    void SetAuthToken(std::string token) override { _token = token; }
    void SetPersistentClientId(std::string id) override { _clientId = id; }

    Engine::Future<HttpClientResponse> Get(std::string uri, Engine::Seconds timeout, std::stop_token stop) override {
        return PostJson(uri, "", timeout, stop);
    }

    Engine::Future<HttpClientResponse> PostJson(std::string uri, std::string body, Engine::Seconds,
                                                std::stop_token stop) override {
        _exchanges->push_back({uri, body, _token, _clientId, stop});
        return _exchanges->back().response.GetFuture();
    }

private:
    std::shared_ptr<Exchanges> _exchanges;
    std::string _token;
    std::string _clientId;
};

class HttpTransportTest : public BackendClientTest {
protected:
    explicit HttpTransportTest(std::shared_ptr<Exchanges> exchanges = std::make_shared<Exchanges>())
        : BackendClientTest(std::make_unique<ScriptedHttp>(exchanges)), _exchanges(*exchanges) {
        _config->ServerHttpUrls = {"https://a.test/game", "https://b.test"};
        _config->HttpHeartbeatInterval = 500ms;
        _transport = MakeTransport();
    }

    ~HttpTransportTest() override { _transport->Dispose(); }

    std::shared_ptr<HttpTransport> MakeTransport() {
        const auto transport =
            std::make_shared<HttpTransport>(_config, QuorinServices::Analytics().GetTracker(0), _clock);
        transport->ConnectionOpenedHandler = [this](Transport&) { _heard.emplace_back("opened"); };
        transport->ConnectionClosedHandler = [this](Transport& closed) {
            _heard.emplace_back(closed.ConnectionVerified() ? "lost" : "failed");
        };
        transport->MessageReceivedHandler = [this](const QuorinObject& message) {
            _heard.push_back(message.SafeGetString("t"));
        };
        return transport;
    }

    void Answer(int code, std::string body = "") {
        _exchanges.back().response.Set(HttpClientResponse{code, "", std::move(body)});
        Step();
    }

    void Connect() {
        _transport->Connect();
        Answer(200);
        _heard.clear();
    }

    void Exchange(int code, std::string body = "") {
        _transport->SendMessage({{"t", "a.b"}});
        Answer(code, std::move(body));
    }

    void Pass(Engine::Seconds span) {
        _clock->Advance(span);
        Step();
    }

    Exchanges& _exchanges;
    std::shared_ptr<Engine::VirtualClock> _clock = std::make_shared<Engine::VirtualClock>(Engine::UtcTime());
    std::shared_ptr<QuorinConfig> _config = std::make_shared<QuorinConfig>(0);
    std::vector<std::string> _heard;
    std::shared_ptr<HttpTransport> _transport;
};

TEST_F(HttpTransportTest, MovesToTheNextAddressWhenTheHandshakeFails) {
    _transport->Connect();
    _transport->Connect();
    Answer(503);
    _transport->Connect();
    Answer(304);
    EXPECT_THAT(_heard, ElementsAre("failed", "opened"));
    ASSERT_THAT(_exchanges, SizeIs(2));
    EXPECT_EQ(_exchanges[0].uri, "https://a.test/test_connect.html?t=1748865600");
    EXPECT_EQ(_exchanges[1].uri, "https://b.test/test_connect.html?t=1748865600");
}

TEST_F(HttpTransportTest, DisposeCancelsAPendingHandshake) {
    _transport->Connect();
    _transport->Dispose();
    EXPECT_TRUE(_exchanges.back().stop.stop_requested());
    Answer(200);
    EXPECT_FALSE(_transport->Started() || _transport->Connected());
    EXPECT_THAT(_heard, IsEmpty());
    EXPECT_EQ(_transport.use_count(), 1);
}

TEST_F(HttpTransportTest, PostsOneRequestAtATimeInOrder) {
    Connect();
    _transport->SendBatch({{{"t", "a.b"}, {"id", 1}}, {{"t", "c.d"}, {"id", 2}}});
    _transport->SendBatch({QuorinObject{{"t", "e.f"}, {"id", 3}}});
    ASSERT_THAT(_exchanges, SizeIs(2));
    EXPECT_EQ(_exchanges[1].uri, "https://a.test/game/api/v1/request/server.batch");
    EXPECT_EQ(_exchanges[1].body,
              R"({"t":"server.batch","id":-100,"data":{"list":[{"t":"a.b","id":1},{"t":"c.d","id":2}]}})");

    Answer(200, R"({"t":"server.responses","data":{"list":[{"t":"a.b"},7,{"t":"c.d"}]}})");
    EXPECT_EQ(_exchanges.at(2).uri, "https://a.test/game/api/v1/request/e.f");
    Answer(200, R"({"t":"server.responses","data":[{"t":"e.f"}]})");
    EXPECT_THAT(_heard, ElementsAre("a.b", "c.d", "e.f"));
}

TEST_F(HttpTransportTest, CarriesTheLoginTokenForOneSessionAndTheClientIdForGood) {
    Connect();
    Exchange(200, R"({"t":"user.login","data":{"token":"secret-1"}})");
    Exchange(200, R"({"t":"user.login","token":"secret-2","data":{"token":"secret-3"}})");
    EXPECT_EQ(_exchanges.back().token, "secret-1");
    Exchange(200, R"({"t":"a.b","errorCode":"notLoggedIn"})");
    EXPECT_EQ(_exchanges.back().token, "secret-2");
    EXPECT_THAT(_heard, ElementsAre("user.login", "user.login", "lost"));
    Connect();
    Exchange(200, R"({"password":"secret)");
    EXPECT_EQ(_exchanges.back().token, "");
    EXPECT_FALSE(Logged().Contains("secret"));

    _transport->Dispose();
    _transport = MakeTransport();
    Connect();
    EXPECT_THAT(_exchanges.back().clientId, AllOf(SizeIs(36), Eq(_exchanges.front().clientId)));
    EXPECT_EQ(Engine::Prefs::GetString("Quorin.Http.PersistentClientId"), _exchanges.front().clientId);
}

TEST_F(HttpTransportTest, OutlivesThrottlingAndGarbageButNotAFailedPost) {
    Connect();
    Exchange(429);
    Exchange(200, "[1]");
    _transport->SendMessage({{"t", "a.b"}});
    _exchanges.back().response.Fail(std::make_exception_ptr(HttpRequestException("refused")));
    Step();
    EXPECT_THAT(_heard, IsEmpty());
    EXPECT_EQ(_config->GetHttpAddress(), "https://b.test");

    _transport->SendMessage({{"t", "fails"}});
    _transport->SendMessage({{"t", "dropped"}});
    Answer(500);
    EXPECT_THAT(_heard, ElementsAre("lost"));
    EXPECT_THAT(_exchanges.back().uri, EndsWith("fails"));
}

TEST_F(HttpTransportTest, EndsASessionAfter301SecondsWithoutAReply) {
    Connect();
    Pass(300s);
    Exchange(200, "{}");
    Pass(300s);
    Exchange(429);
    Pass(1s);
    _transport->SendMessage({{"t", "late"}});
    EXPECT_THAT(_heard, ElementsAre("", "lost"));
    EXPECT_THAT(_exchanges, SizeIs(3));
}

TEST_F(HttpTransportTest, PingsAtItsHeartbeatInterval) {
    _config->HttpHeartbeatInterval = 1s;
    Connect();
    Pass(500ms);
    EXPECT_THAT(_exchanges, SizeIs(1));
    Pass(500ms);
    EXPECT_EQ(_exchanges.back().body, R"({"t":"server.ping","id":-1})");
    Answer(429);
    Pass(300s);
    EXPECT_THAT(_heard, ElementsAre("lost"));
}

} // namespace
} // namespace Corvane::Quorin
