// The whole client against the local server, over real sockets.

#include "backend/client/communicator/QuorinCommunicator.h"
#include "backend/client/communicator/UnauthorizedRequest.h"
#include "backend/client/login/AuthSubsystem.h"
#include "engine/core/Crypto.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/net/UdpSocket.h"
#include "engine/storage/Files.h"
#include "server/Server.h"
#include "tests/backend/client/BackendClientTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

using LocalServer::Call;

class AnonymousAuth : public AuthSubsystem {
public:
    using AuthSubsystem::AuthSubsystem;

private:
    Engine::Task<> RegisterAndLogin() override {
        RequestRegisterAndLogin({});
        co_return;
    }
};

class LocalServerTest : public BackendClientTest {
protected:
    void StartServer(const std::string& onlyTransport = "") {
        _server.emplace(LocalServer::ServerOptions{_serverFolder.Path(), onlyTransport});
        Backend().Handle("test.echo", [](Call& call) {
            call.reply["text"] = call.data.at("text");
            call.wantsAck = call.data.at("text") == "acknowledge";
            return "ok";
        });
        Engine::Settings::OverlayFile(_server->GetSite().SettingsFile());
        _config = std::make_shared<QuorinConfig>(0);
        _config->InitializeDefault({"project", Engine::Settings::GetString("backend.clientKeyLive")});
    }

    void StartClient() {
        _communicator.emplace(_config);
        _communicator->RestoreConnectionAttempts = 0;
        _communicator->ConnectionFailed.Add(&_owner, [this](bool) { ++_failures; });
        _auth.emplace(*_communicator, _config);
        _auth->LoginSucceeded.Add(&_owner, [this] { ++_logins; });
        _communicator->Start();
    }

    [[nodiscard]] bool WaitForLogin() {
        const int failures = _failures;
        const int logins = _logins;
        return RunInRealTimeUntil([&] { return _logins > logins || _failures > failures; }) && _logins > logins;
    }

    void RestartEverything(const std::string& onlyTransport) {
        _auth.reset();
        _communicator.reset();
        _server.reset();
        Restart();
        StartServer(onlyTransport);
        StartClient();
    }

    void SendEcho(const std::string& text) {
        UnauthorizedRequest::Create(&*_communicator, "test.echo", QuorinObject{{"text", text}})
            ->Request([this](const std::string& code, const QuorinObject& data) {
                _echoes.push_back(data.SafeGetString("text", code));
            });
    }

    std::vector<std::string> WaitForEchoes(std::size_t count) {
        EXPECT_TRUE(RunInRealTimeUntil([&] { return _echoes.size() >= count; }));
        return std::exchange(_echoes, {});
    }

    LocalServer::Backend& Backend() { return _server->GetBackend(); }

    Testing::TempFolder _serverFolder;
    std::optional<LocalServer::Server> _server;
    std::shared_ptr<QuorinConfig> _config;
    std::optional<QuorinCommunicator> _communicator;
    std::optional<AnonymousAuth> _auth;
    Engine::Owner _owner;
    int _logins = 0;
    int _failures = 0;
    std::vector<std::string> _echoes;
};

/// Text that compression only halves.
std::string Noise(std::size_t size) {
    return Engine::Crypto::ToHex(Engine::Crypto::RandomBytes(size / 2));
}

class EachTransport : public LocalServerTest, public testing::WithParamInterface<std::string> {};

INSTANTIATE_TEST_SUITE_P(LocalServer, EachTransport, testing::Values("kcp", "websocket", "http"),
                         [](const auto& test) { return test.param; });

TEST_P(EachTransport, RegistersLogsInAgainAndCarriesEveryKindOfMessage) {
    const bool binary = GetParam() != "http";
    StartServer(GetParam());
    StartClient();
    ASSERT_TRUE(WaitForLogin());
    EXPECT_EQ(Engine::ToLower(ToString(_communicator->Client()->GetTransportInfo().Protocol)), GetParam());
    EXPECT_TRUE(_auth->JustRegistered());
    const int userId = _auth->UserID();

    // The login's batch: a small item, one too long for a KCP batch, and one large enough to be compressed.
    const std::vector<std::string> texts{"small", Noise(5000), Noise(100'000)};
    RestartEverything(GetParam());
    _auth->LoginRequested.Add(&_owner, [&] { std::ranges::for_each(texts, [this](auto text) { SendEcho(text); }); });
    ASSERT_TRUE(WaitForLogin());
    EXPECT_FALSE(_auth->JustRegistered());
    EXPECT_EQ(_auth->UserID(), userId);
    EXPECT_TRUE(WaitForEchoes(3) == texts);

    SendEcho(texts.back());
    SendEcho("acknowledge");
    EXPECT_TRUE(WaitForEchoes(2).at(0) == texts.back());
    std::string pushed;
    _communicator->MessageReceived.Add(&_owner, [&](auto& type, auto&, const QuorinObject& data, int id) {
        pushed += type == "test.news" && id == 0 ? data.SafeGetString("text") : "";
    });
    Backend().Push("test.news", {{"text", "pushed"}}, true);
    EXPECT_TRUE(RunInRealTimeUntil([&] { return Backend().Unacknowledged() == 0; }));
    EXPECT_EQ(Backend().Requests("ack.ack").size(), binary ? 2 : 1);
    EXPECT_EQ(pushed, binary ? "pushed" : "");

    const LocalServer::Traffic& traffic = Backend().traffic;
    EXPECT_EQ(traffic.batches, 1);
    EXPECT_EQ(traffic.compressedRequests, binary ? 2 : 0);
    EXPECT_EQ(traffic.compressedReplies, binary ? 2 : 0);
    EXPECT_EQ(traffic.chunkedRequests, GetParam() == "kcp" ? 3 : 0);
    EXPECT_EQ(traffic.chunkedReplies, GetParam() == "kcp" ? 3 : 0);
    EXPECT_THAT(Logged().Errors(), testing::IsEmpty());

    const std::string password = _auth->GetInternalAuthData().value().key;
    EXPECT_FALSE(Logged().Contains(password));
    for (const std::filesystem::path& folder : {DataFolder(), _serverFolder.Path()}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            EXPECT_FALSE(Engine::Contains(Engine::Files::Read(file).value_or(""), password)) << file;
        }
    }
}

TEST_P(EachTransport, OutlastsAGarbageReplyAndNoticesADroppedConnection) {
    StartServer(GetParam());
    StartClient();
    ASSERT_TRUE(WaitForLogin());
    Backend().Script("test.echo", LocalServer::Backend::Garbage);
    SendEcho("lost");
    SendEcho("next");
    EXPECT_THAT(WaitForEchoes(1), testing::ElementsAre("next"));

    Backend().DropConnections();
    SendEcho("too late");
    EXPECT_TRUE(RunInRealTimeUntil([this] { return _failures == 1; }));
    EXPECT_FALSE(_communicator->Connected());
}

TEST_F(LocalServerTest, KcpCarriesALargeMessageThroughLostDatagrams) {
    StartServer("kcp");
    StartClient();
    ASSERT_TRUE(WaitForLogin());
    Backend().faults.datagramLossPercent = 10;
    const std::string text = Noise(200'000);
    SendEcho(text);
    EXPECT_TRUE(WaitForEchoes(1) == std::vector{text});
}

TEST_F(LocalServerTest, FallsBackFromASilentUdpPortToWebSocketAndThenToHttp) {
    StartServer();
    const auto silent = Engine::UdpSocket::Listen(0);
    _config->ServerUdpUrls = {{"127.0.0.1", silent->Port()}};
    StartClient();
    ASSERT_TRUE(WaitForLogin());
    EXPECT_TRUE(Logged().Contains("timed out after not receiving any message for 5000ms"));
    EXPECT_TRUE(_communicator->ConnectedWebSocket());
    EXPECT_TRUE(RunInRealTimeUntil([] { return QuorinServices::Analytics().GetTracker(0)->PingTime.load() > 0s; }));

    Backend().DropConnections();
    ASSERT_TRUE(WaitForLogin());
    EXPECT_TRUE(_communicator->ConnectedHttp());
}

TEST_F(LocalServerTest, EveryWebSocketWrapperLogsInAndReportsALostServerOnce) {
    using enum QuorinConfig::WebSocketImplementations;
    for (const auto& [implementation, name] : {std::pair{Default, "WebSocketDefaultWrapper"},
                                               {Client, "WebSocketClientWrapper"},
                                               {Alt, "WebSocketAltWrapper"}}) {
        StartServer("websocket");
        _config->WebSocketImplementation = implementation;
        StartClient();
        ASSERT_TRUE(WaitForLogin());
        EXPECT_EQ(_communicator->Client()->GetTransportInfo().ClientImplementation, name);
        _server.reset();
        ASSERT_TRUE(RunInRealTimeUntil([this] { return _failures == _logins; })) << name;
    }
}

TEST_F(LocalServerTest, RefusesACertificateFromAnUnknownAuthorityOrForAnotherHost) {
    StartServer();
    _config->ServerUdpUrls.clear();
    const std::string trusted = Engine::Settings::GetString("net.trustedCa");
    const Testing::TempFolder elsewhere;
    Engine::Settings::Set("net.trustedCa", LocalServer::Certificates::In(elsewhere.Path()).authority.string());
    StartClient();
    EXPECT_FALSE(WaitForLogin());

    // Names of the same machine that the certificate lacks, and that each client resolves without a name server.
    Engine::Settings::Set("net.trustedCa", trusted);
    _config->ServerWebSocketUrls = {Engine::ReplaceAll(_config->ServerWebSocketUrls[0], "127.0.0.1", "127.1")};
    _config->ServerHttpUrls = {Engine::ReplaceAll(_config->ServerHttpUrls[0], "127.0.0.1", "other.localhost")};
    StartClient();
    EXPECT_FALSE(WaitForLogin());

    EXPECT_EQ(Logged().Count("OnWebSocketError: certificate verify failed"), 2);
    EXPECT_EQ(_failures, 2);
    EXPECT_THAT(Backend().Requests("auth.registerAndLogin"), testing::IsEmpty());
}

} // namespace
} // namespace Corvane::Quorin
