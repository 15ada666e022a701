#include "backend/client/config/QuorinConfig.h"

#include "backend/client/config/TablesConfig.h"
#include "engine/core/Settings.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Prefs.h"
#include "tests/backend/client/BackendClientTest.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

using namespace testing;
using Urls = std::vector<std::string>;

class QuorinConfigTest : public BackendClientTest {
protected:
    // These read the packed defaults themselves, which tests otherwise lay unreachable addresses over.
    QuorinConfigTest() { Engine::Settings::OverlayFile(Engine::Folders::Packed() / "settings" / "backend.json"); }

    static std::unique_ptr<QuorinConfig> Configured(const QuorinObject& data, int contextId = 0) {
        auto config = std::make_unique<QuorinConfig>(contextId);
        config->Initialize({"game", "key", QuorinProjectMode::Live}, data);
        return config;
    }
};

TEST_F(QuorinConfigTest, TakesTheDefaultsOfItsModeFromTheSettings) {
    Engine::Settings::Set("backend.live.udpHost", "127.0.0.1");
    const auto live = Configured({});
    EXPECT_EQ(live->GetUdpAddress(), (QuorinConfig::UdpAddress{"127.0.0.1", 16666}));
    EXPECT_THAT(live->ServerWebSocketUrls, AllOf(SizeIs(4), Each(EndsWith("/wss_16000/"))));
    EXPECT_TRUE(live->CheckHttpAvailable());
    EXPECT_EQ(live->HttpHeartbeatInterval, 0s);
    EXPECT_THAT(TablesConfig::TablesUrls(), AllOf(SizeIs(3), Each(EndsWith("/game_live/"))));

    QuorinConfig dev(0);
    dev.InitializeDefault({"game", "key", QuorinProjectMode::Dev});
    EXPECT_EQ(dev.GetUdpAddress().value().Port, 10666);
    EXPECT_EQ(dev.HttpHeartbeatInterval, 1min);
    EXPECT_THAT(dev.LogReporterUrl, EndsWith("/api/v1/log/batch"));
    EXPECT_THAT(TablesConfig::TablesUrls(), AllOf(SizeIs(2), Each(EndsWith("/game_dev/"))));
}

TEST_F(QuorinConfigTest, FallsBackOnlyWhenNoAddressIsUsable) {
    const auto udp = Configured({{"quorinUdpHost", " host "}, {"quorinUdpPort", 900}, {"quorinDev", "true"}});
    EXPECT_THAT(udp->ServerUdpUrls, ElementsAre(QuorinConfig::UdpAddress{"host", 900}));
    EXPECT_FALSE(udp->CheckWebSocketAvailable() || udp->CheckHttpAvailable());
    EXPECT_EQ(udp->Project().Mode, QuorinProjectMode::Dev);
    EXPECT_EQ(udp->ProjectName, "game_live");
    EXPECT_THAT(Configured({{"quorinHttpUrl", " http://a.b "}})->ServerHttpUrls, ElementsAre("http://a.b"));

    for (const QuorinObject& data : {QuorinObject{{"quorinUdpHost", "host"}, {"quorinUdpPort", "0"}},
                                     {{"quorinUdpHost", "host"}, {"quorinUdpPort", 66000}},
                                     {{"quorinUdpHost", "host"}, {"quorinUdpPort", "9x"}},
                                     {{"quorinUdpHost", " "}, {"quorinUdpPort", 900}},
                                     {{"quorinHttpUrl", "https://nodot/"}},
                                     {{"quorinHttpUrl", "https://a.b"}, {"quorinHttpUrls", "http://c.d"}}}) {
        EXPECT_EQ(Configured(data)->GetUdpAddress().value().Port, 16666) << data.ToJSONString();
    }
}

TEST_F(QuorinConfigTest, KeepsOnlySecureUrlsOfAList) {
    const std::pair<QuorinValue, Urls> cases[] = {
        {" WSS://A ", {"WSS://A"}},
        {R"( ["ws://a", " wss://b", 3, "wss://c"])", {"wss://b", "wss://c"}},
        {QuorinList{"ws://a"}, {}},
        {"ws://a", {"before"}},
        {"[]", {"before"}},
        {"[broken", {"before"}},
        {7, {"before"}},
    };
    for (const auto& [value, urls] : cases) {
        QuorinConfig config(0);
        config.ServerWebSocketUrls = {"before"};
        config.Initialize({}, {{"quorinHttpUrl", "https://a.b"}, {"quorinWssUrl", value}});
        EXPECT_EQ(config.ServerWebSocketUrls, urls) << PrintToString(value);
    }
}

TEST_F(QuorinConfigTest, ReadsTheLogAndCompressionSections) {
    const std::pair<QuorinValue, std::string> logCases[] = {
        {"HTTPS://log ", "HTTPS://log "},
        {QuorinObject{{"url", " https://log "}}, "https://log"},
        {R"({"url":"https://log"})", "https://log"},
        {" https://log", ""},
    };
    for (const auto& [section, url] : logCases) {
        EXPECT_EQ(Configured({{"quorinWssUrl", "wss://a"}, {"log_reporter", section}})->LogReporterUrl, url);
    }
    const std::tuple<QuorinValue, bool, int> compressionCases[] = {
        {QuorinObject{{"min_size", 5}}, false, 13312},
        {QuorinObject{{"enabled", true}, {"min_size", "x"}, {"minSize", "2048"}}, true, 2048},
        {QuorinObject{{"enabled", true}, {"min_size", 5}, {"minSize", 6}}, true, 5},
        {nullptr, true, 13312},
    };
    for (const auto& [section, enabled, threshold] : compressionCases) {
        const auto config = Configured({{"compression", section}});
        EXPECT_EQ(config->CompressionEnabled, enabled) << PrintToString(section);
        EXPECT_EQ(config->MinMessageBytesToCompress, threshold) << PrintToString(section);
    }
}

TEST_F(QuorinConfigTest, RemembersForEachContextWhichAddressIsNext) {
    const QuorinObject data{{"quorinHttpUrls", QuorinList{"https://a.b", "https://c.d"}}};
    Engine::Prefs::SetInt("com.corvane.quorin.HttpUrlIndex", 5);
    EXPECT_EQ(Configured(data)->GetHttpAddress(), "https://a.b");

    EXPECT_TRUE(Configured(data, 12)->NextHttpUrl());
    Step();
    EXPECT_EQ(Engine::Prefs::GetInt("com.corvane.quorin.12HttpUrlIndex"), 1);
    const auto next = Configured(data, 12);
    EXPECT_EQ(next->GetHttpAddress(), "https://c.d");
    EXPECT_FALSE(next->NextHttpUrl());
    EXPECT_EQ(next->GetHttpAddress(), "https://a.b");
    EXPECT_EQ(next->GetUdpAddress(), std::nullopt);
}

TEST_F(QuorinConfigTest, DescribesTheInstallation) {
    const auto config = Configured({});
    EXPECT_EQ(config->AppInfo, R"({"identifier":"com.example.game","version":"1.2","platform":"Linux",)"
                               R"("packageVersion":"7.5.1","packageVersionName":"7.5.1-main","deviceName":"Model",)"
                               R"("osName":"Linux","osVersion":"Debian"})");
    EXPECT_EQ(config->DebugId, "WguyiVFJC100z3q4");
    EXPECT_EQ(_hub.userProperties["debugID"], config->DebugId);
}

TEST_F(QuorinConfigTest, RotatesTheTableUrls) {
    TablesConfig::Init({{"tables_path", QuorinList{" a", " ", "b/"}}});
    EXPECT_ANY_THROW(TablesConfig::Init({{"tables_path", QuorinList{"c", 1}}}));
    for (const char* expected : {"a/", "b/", "a/"}) {
        EXPECT_EQ(TablesConfig::GetTablesPath(true), expected);
        EXPECT_EQ(TablesConfig::GetTablesPath(false), expected);
    }
}

} // namespace
} // namespace Corvane::Quorin
