/*
 * Covers the accounts that a device offers as its identity. The first tests connect and read the
 * accounts listed in the login message. The Facebook test signs a player in through a scripted
 * social SDK and follows the binding on the wire. The last two call the device id fetcher and the
 * advertising id query directly, for long, failing and hanging sources.
 */
#include "backend/services/identity/AdvertisingIdQuery.h"
#include "backend/services/identity/Bindings.h"
#include "backend/services/identity/IdFetchers.h"
#include "engine/core/Crypto.h"
#include "engine/core/Settings.h"
#include "framework/services/social/FacebookProvider.h"
#include "platform/ISocialSdk.h"
#include "platform/Sdk.h"
#include "tests/backend/services/ContextTest.h"

#include <nlohmann/json.hpp>

#include <future>

namespace Corvane::Quorin {
namespace {

using testing::ElementsAre;

// A social SDK that grants whatever is asked. It has no token until LogInWithReadPermissions runs,
// and from then on CurrentAccessToken returns the one it made, for user 1001.
class WillingSocialSdk final : public Platform::ISocialSdk {
public:
    bool IsInitialized() const override { return true; }
    Engine::Task<> Initialize() override { co_return; }
    std::optional<Platform::AccessToken> CurrentAccessToken() const override { return _token; }
    Engine::Task<Platform::LoginResult> LogInWithReadPermissions(std::vector<std::string> permissions) override {
        _token = {"access-token", "1001", permissions};
        co_return {.accessToken = _token};
    }
    Engine::Task<std::optional<Platform::GraphReply>> GraphGet(std::string, Platform::SocialParameters) override {
        co_return Platform::GraphReply{.rawResult = R"({"id":"1001","name":"Ann"})"};
    }
    Engine::Task<std::string> GetAppLink() override { co_return ""; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, std::optional<float>, const Platform::SocialParameters&) override {}

private:
    std::optional<Platform::AccessToken> _token;
};

class IdentityTest : public ContextTest {
protected:
    /// Connects as a new device, and gives the accounts that it registers with.
    QuorinValue Register() {
        Connect();
        // The login message may take more than frames to appear, so this polls in real time and
        // not by stepping the engine clock.
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !Wire().sent.empty(); }));
        return LatestData()["auths"];
    }
    QuorinObject LatestData() { return Wire().sent.at(Wire().sent.size() - 1).SafeGetValue<QuorinObject>("data"); }

    AdvertisingIdFetcherResult Ask(Engine::Seconds timeout, std::function<Engine::AdvertisingId()> source) {
        // The handle tells only whether the task is still running, so Keep stores the result in
        // _result for the test to read. `source` is moved on and must not be used after this line.
        const Engine::TaskHandle task = _owner.Run(Keep(RequestAdvertisingId(timeout, std::move(source))));
        EXPECT_TRUE(RunInRealTimeUntil([&] { return !task.IsRunning(); }));
        return _result;
    }

    const QuorinObject _device{{"provider", "dvid"}, {"login", "2" + Engine::Device::UniqueId()}};

private:
    Engine::Task<> Keep(Engine::Task<AdvertisingIdFetcherResult> query) { _result = co_await query; }

    AdvertisingIdFetcherResult _result;
};

TEST_F(IdentityTest, ByDefaultADeviceRegistersWithItsOwnIdAndItsAdvertisingId) {
    _context->Auth().UseDefaultBindings = true;
    const QuorinObject advertising{{"provider", "adid"}, {"login", "2" + Engine::Device::GetAdvertisingId().id}};
    EXPECT_EQ(Register(), (QuorinList{_device, advertising}));
}

TEST_F(IdentityTest, AZeroedAdvertisingIdIsLeftOut) {
    // Limiting ad tracking zeroes the advertising id. It has to be set before Connect asks for the
    // id.
    Engine::Settings::Set("device.limitAdTracking", true);
    _context->Auth().UseDefaultBindings = true;
    // The device binding is asked for by hand while the defaults are on, and the device must still
    // be listed once.
    _context->Auth().GetBinding<DeviceIdBinding>();
    EXPECT_EQ(Register(), QuorinList(1, _device));
}

TEST_F(IdentityTest, AFacebookAccountIsBoundWheneverThePlayerSignsIn) {
    Platform::Install<Platform::ISocialSdk, WillingSocialSdk>();
    _context->Auth().GetBinding<FacebookBinding>();
    LogIn();
    // A minute without a sign-in sends nothing, so having the binding is not enough to start it.
    Skip(1min);
    EXPECT_THAT(TakeSent(), ElementsAre());

    Framework::FacebookProvider::Instance().Init({}, {});
    // TakeSent takes the requests as it checks them, but the messages stay in Wire().sent, where
    // the lines below read them.
    ASSERT_TRUE(RunUntil([&] { return !TakeSent().empty(); }));
    // The server does not know the account, and the last message on the wire is then auth.bind
    // with the id and token of the SDK.
    Reply("noSuchAuth");
    EXPECT_EQ(Wire().sent.back()["t"], "auth.bind");
    EXPECT_EQ(LatestData()["provider"], "fb");
    EXPECT_EQ(LatestData()["login"], "1001");
    EXPECT_EQ(LatestData()["auth"], "access-token");
    EXPECT_FALSE(LatestData().ContainsKey("version"));
}

TEST_F(IdentityTest, OnlyAnOverlongDeviceIdIsHashed) {
    const std::string longest(64, 'A');
    // "n/a" counts as no id. 64 characters pass unchanged, and with 65 the id is replaced by its
    // SHA-256 in hex, which is 64 characters long again.
    for (const auto& [id, expected] : std::vector<std::pair<std::string, std::string>>{
             {"n/a", ""},
             {longest, longest},
             {longest + "A", Engine::Crypto::ToHex(Engine::Crypto::Sha256(longest + "A"))}}) {
        // Stays empty if the callback has not run by the time Fetch returns, which an empty string
        // would hide.
        std::optional<std::string> fetched;
        DeviceIdFetcher([&] { return id; }).Fetch(true, [&](const std::string& value) { fetched = value; });
        EXPECT_EQ(fetched, expected);
    }
}

TEST_F(IdentityTest, AnAdvertisingQueryThatFailsOrHangsSaysWhy) {
    // With a timeout of 0 the source's own error is still reported, and not a timeout.
    EXPECT_EQ(Ask(0s, []() -> Engine::AdvertisingId { throw std::runtime_error("no services"); }).errorMsg,
              "no services");

    std::promise<Engine::AdvertisingId> answer;
    // The source blocks in get() until the promise is kept, well past the 50 ms. A std::function
    // needs a target that can be copied, which a plain future is not, hence share().
    EXPECT_EQ(Ask(50ms, [late = answer.get_future().share()] { return late.get(); }).errorMsg, "Cancelled by timeout");
    // Releases the source, which may still be blocked in get() after the query has given up on it.
    answer.set_value({});
}

} // namespace
} // namespace Corvane::Quorin
