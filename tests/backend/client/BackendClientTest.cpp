#include "tests/backend/client/BackendClientTest.h"

#include "backend/client/http/DefaultHttpClient.h"
#include "backend/client/locator/EngineServices.h"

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
