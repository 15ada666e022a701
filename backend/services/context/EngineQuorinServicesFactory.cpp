#include "backend/services/context/EngineQuorinServicesFactory.h"

#include "backend/client/http/DefaultHttpClient.h"
#include "backend/client/locator/EngineServices.h"

namespace Corvane::Quorin {

Framework::ISharedPrefs& EngineQuorinServicesFactory::CreateSharedPrefs() {
    return Framework::SharedPrefs::Instance();
}

std::unique_ptr<ILogService> EngineQuorinServicesFactory::CreateLogService() {
    return std::make_unique<EngineLogService>();
}

std::unique_ptr<IQuorinAnalyticsService> EngineQuorinServicesFactory::CreateAnalyticsService() {
    return std::make_unique<QuorinAnalyticsService>(_debugErrorsTracker);
}

std::unique_ptr<Framework::IMainThreadRunner> EngineQuorinServicesFactory::CreateMainThreadRunner() {
    return std::make_unique<Framework::MainThreadRunner>();
}

ApplicationInfo EngineQuorinServicesFactory::CreateApplicationInfo() {
    return EngineApplicationInfo();
}

std::unique_ptr<IStopwatchFactory> EngineQuorinServicesFactory::CreateFuzzyStopwatchFactory() {
    return std::make_unique<FuzzyStopwatchFactory>();
}

std::unique_ptr<IHttpClientFactory> EngineQuorinServicesFactory::CreateHttpClientFactory() {
    return std::make_unique<DefaultHttpClientFactory>();
}

std::unique_ptr<IInternetReachabilityProvider> EngineQuorinServicesFactory::CreateInternetReachabilityProvider() {
    return std::make_unique<EngineInternetReachabilityProvider>();
}

} // namespace Corvane::Quorin
