#include "tests/backend/client/BackendClientTest.h"

#include "backend/client/http/DefaultHttpClient.h"
#include "backend/client/json/PlatformJSON.h"
#include "backend/client/locator/EngineServices.h"

#include <nlohmann/json.hpp>

namespace Corvane::Quorin {
namespace {

class Services final : public IQuorinServiceLocatorFactory {
public:
    explicit Services(std::unique_ptr<IHttpClientFactory> http) : _http(std::move(http)) {}

    Framework::ISharedPrefs& CreateSharedPrefs() override { return Framework::SharedPrefs::Instance(); }
    std::unique_ptr<ILogService> CreateLogService() override { return std::make_unique<EngineLogService>(); }
    std::unique_ptr<IQuorinAnalyticsService> CreateAnalyticsService() override {
        return std::make_unique<QuorinAnalyticsService>();
    }
    std::unique_ptr<Framework::IMainThreadRunner> CreateMainThreadRunner() override {
        return std::make_unique<Framework::MainThreadRunner>();
    }
    ApplicationInfo CreateApplicationInfo() override {
        return {"com.example.game", "1.2", "Linux", "device-44", {}, "Model", "Linux", "Debian"};
    }
    std::unique_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() override {
        return std::make_unique<FuzzyStopwatchFactory>();
    }
    std::unique_ptr<IHttpClientFactory> CreateHttpClientFactory() override { return std::move(_http); }
    std::unique_ptr<IInternetReachabilityProvider> CreateInternetReachabilityProvider() override {
        return std::make_unique<EngineInternetReachabilityProvider>();
    }

private:
    std::unique_ptr<IHttpClientFactory> _http;
};

} // namespace

void RecordingHub::TrackEvent(const std::string& name, const Engine::Json& properties) {
    EXPECT_EQ(name, "Quorin Event");
    events.push_back(FromPlatformJSON(properties).To<QuorinObject>().value());
}

std::vector<QuorinObject> RecordingHub::Events(std::string_view eventType) const {
    std::vector<QuorinObject> found = events;
    std::erase_if(found, [&](const QuorinObject& event) { return event["event_type"] != eventType; });
    return found;
}

std::unique_ptr<IQuorinServiceLocatorFactory> MakeServices(std::unique_ptr<IHttpClientFactory> http) {
    return std::make_unique<Services>(http ? std::move(http) : std::make_unique<DefaultHttpClientFactory>());
}

BackendClientTest::BackendClientTest(std::unique_ptr<IHttpClientFactory> http) {
    QuorinServices::Initialize(MakeServices(std::move(http)));
    QuorinServices::Analytics().SetTracker(&_hub);
}

void BackendClientTest::Restart() {
    EngineTest::Restart();
    QuorinServices::Initialize(MakeServices());
    QuorinServices::Analytics().SetTracker(&_hub);
}

} // namespace Corvane::Quorin
